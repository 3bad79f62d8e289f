/*
 * Builds a complete 24-bit BMP in memory, headers first and then padded rows, and hands it to
 * SafeSave in one piece.
 */
#include "tools/common/BmpWrite.h"

#include "tkbase/SafeSave.h"

namespace BmpWrite {

bool Write24(const std::wstring& path, int width, int height, const std::vector<COLORREF>& pixels)
{
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height)
        return false;
    // Rows are padded to a multiple of four bytes: width 5 needs 15 and takes 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    const int size = 54 + stride * height;
    std::string bytes(static_cast<size_t>(size), '\0');
    // Writes little-endian, lowest byte first; fields never put stay zero.
    auto put = [&](int at, unsigned value, int count) {
        for (int i = 0; i < count; ++i)
            bytes[static_cast<size_t>(at + i)] = static_cast<char>(value >> (8 * i) & 0xFF);
    };
    put(0, 0x4D42, 2);
    put(2, static_cast<unsigned>(size), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<unsigned>(width), 4);
    put(22, static_cast<unsigned>(height), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows run bottom up.
            const COLORREF c = pixels[static_cast<size_t>(height - 1 - y) * width + x];
            // BMP stores blue first, the reverse of COLORREF.
            put(54 + y * stride + x * 3, GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16, 3);
        }
    return TK::SafeSave(path.c_str(), bytes) != 0;
}

} // namespace BmpWrite
