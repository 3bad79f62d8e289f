#include "tools/skinview/SampleSkin.h"

#include "tkbase/Platform.h"
#include "tkbase/Rect.h"
#include "tkbase/SafeSave.h"
#include "tkui/Skin.h"
#include "tkui/SkinWnd.h"

#include <string>
#include <vector>

namespace {

// A 24-bit BMP file of `width` x `height` pixels coloured by `colour(x, y)`
// (y counted from the top).
template <typename Colour>
bool WriteBitmap(const std::wstring& path, int width, int height, Colour colour)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    const int size = 54 + stride * height;
    std::string bytes(static_cast<size_t>(size), '\0');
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
            const COLORREF c = colour(x, height - 1 - y); // rows run bottom up
            const int at = 54 + y * stride + x * 3;
            put(at, GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16, 3);
        }
    return TK::SafeSave(path.c_str(), bytes) != 0;
}

} // namespace

bool WriteSampleSkin(const wchar_t* folder)
{
    const std::wstring base = std::wstring(folder) + L"\\";
    const std::wstring pictures = base + L"Sample\\";
    CreateDirectoryW(pictures.c_str(), nullptr);

    // 0: the background, stretched, drags the window. 10: a title band.
    // 20: an OpenGL view between the margins.
    TK::CSkinWnd skin;
    skin.SetName(L"Sample");
    skin.AddSkin(L"0", TK::CRect(0, 0, 0, 0), 0x01000133, nullptr);
    skin.AddSkin(L"10", TK::CRect(0, 0, 0, 276), 0x01000013, nullptr);
    skin.AddSkin(L"20", TK::CRect(12, 36, 12, 12), 0x0B000033, nullptr);
    if (skin.Size() != 3 || !skin.Save((base + L"Sample.skn").c_str()))
        return false;

    return WriteBitmap(pictures + L"0.bmp", 8, 8,
                       [](int, int) { return RGB(70, 80, 90); }) &&
           WriteBitmap(pictures + L"10.bmp", 64, 24,
                       [](int x, int) { return RGB(20, 60 + x, 160 + x); }) &&
           WriteBitmap(pictures + L"20.bmp", 1, 1, [](int, int) { return RGB(0, 0, 0); });
}
