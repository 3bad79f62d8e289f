/*
 * Builds a whole BMP file in memory from a BmpPicture. MakeBmpBytes encodes the pixels first,
 * because the headers hold their final length, then writes headers, masks and palette into a
 * second string and joins the two. PutUS and PutUL append low byte first, so the order of the
 * calls is the layout of the file.
 */
#include "tests/support/BmpFile.h"

#include "tests/support/TempDir.h"

#include <cstdlib>

namespace TKTest {

namespace {

void PutUS(std::string& out, unsigned v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8 & 0xFF));
}

void PutUL(std::string& out, unsigned long v)
{
    PutUS(out, v & 0xFFFF);
    PutUS(out, v >> 16 & 0xFFFF);
}

} // namespace

BmpPicture SolidPicture(int width, int height, COLORREF colour, int bits)
{
    BmpPicture picture;
    picture.width = width;
    picture.height = height;
    picture.bits = bits;
    // A negative height still gives a positive count. At 8 bits or fewer the colour is a palette
    // index, and the palette stays empty for the caller to fill.
    picture.pixels.assign(static_cast<size_t>(width) * std::abs(height), colour);
    return picture;
}

std::string MakeBmpBytes(const BmpPicture& picture)
{
    const unsigned long rows = static_cast<unsigned long>(std::abs(picture.height));
    // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 * 4 =
    // 12 bytes.
    const unsigned long stride = (picture.width * picture.bits + 31) / 32 * 4;
    std::string pixels;
    for (unsigned long y = 0; y < rows; ++y) {
        const COLORREF* line = picture.pixels.data() + y * picture.width;
        if (picture.rle) {
            // Runs of one index, then the end of the line.
            for (int x = 0; x < picture.width;) {
                int run = 1;
                // The count must fit one byte, so 300 equal pixels become runs of 255 and 45.
                while (x + run < picture.width && run < 255 && line[x + run] == line[x])
                    ++run;
                pixels.push_back(static_cast<char>(run));
                pixels.push_back(static_cast<char>(line[x]));
                x += run;
            }
            pixels.append(2, '\0');
            continue;
        }
        std::string row(stride, '\0');
        for (int x = 0; x < picture.width; ++x) {
            const COLORREF c = line[x];
            if (picture.bits >= 24) {
                // At 32 bits the fourth byte of each pixel stays zero.
                const size_t at = static_cast<size_t>(x) * picture.bits / 8;
                row[at] = static_cast<char>(GetBValue(c));
                row[at + 1] = static_cast<char>(GetGValue(c));
                row[at + 2] = static_cast<char>(GetRValue(c));
            } else if (picture.bits == 16) {
                // RGB(255, 128, 0) becomes 31 << 11 | 32 << 5 | 0 = 0xFC00, stored as 00 FC.
                const unsigned v = (GetRValue(c) >> 3) << 11 | (GetGValue(c) >> 2) << 5 |
                                   GetBValue(c) >> 3;
                row[2 * x] = static_cast<char>(v & 0xFF);
                row[2 * x + 1] = static_cast<char>(v >> 8);
            } else {
                // Indices packed from the high bits of each byte.
                const int bit = x * picture.bits;
                // At 4 bits pixel 0 is shifted by 4 and pixel 1 by 0. An index must fit the depth,
                // or its bits spill over its neighbours.
                const int shift = 8 - picture.bits - bit % 8;
                row[bit / 8] = static_cast<char>(row[bit / 8] | c << shift);
            }
        }
        pixels += row;
    }
    if (picture.rle)
        pixels.append("\0\1", 2); // end of the picture

    const bool masks = picture.bits == 16;
    const unsigned long paletteSize = static_cast<unsigned long>(picture.palette.size()) * 4;
    const unsigned long offset = 14 + 40 + (masks ? 12 : 0) + paletteSize;
    const unsigned long size = static_cast<unsigned long>(pixels.size());
    std::string data;
    PutUS(data, 0x4D42);
    PutUL(data, offset + size);
    PutUL(data, 0);
    PutUL(data, offset);
    PutUL(data, 40);
    PutUL(data, static_cast<unsigned long>(picture.width));
    // The cast keeps the sign bits, so -2 is written as FE FF FF FF.
    PutUL(data, static_cast<unsigned long>(picture.height));
    PutUS(data, 1);
    PutUS(data, static_cast<unsigned>(picture.bits));
    PutUL(data, picture.rle ? BI_RLE8 : masks ? BI_BITFIELDS : BI_RGB);
    PutUL(data, size);
    PutUL(data, 2835);
    PutUL(data, 2835);
    PutUL(data, static_cast<unsigned long>(picture.palette.size()));
    PutUL(data, 0);
    if (masks) {
        PutUL(data, 0xF800);
        PutUL(data, 0x07E0);
        PutUL(data, 0x001F);
    }
    // A COLORREF has red in its low byte while the file wants blue first, hence the swap: RGB(255,
    // 0, 0) is written as 00 00 FF 00.
    for (COLORREF c : picture.palette)
        PutUL(data, GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16);
    return data + pixels;
}

bool WriteBmpFile(const std::wstring& path, const BmpPicture& picture)
{
    return WriteFileBytes(path, MakeBmpBytes(picture));
}

} // namespace TKTest
