#include "tools/skinview/SampleSkin.h"

#include "tools/common/BmpWrite.h"

#include "tkbase/Platform.h"
#include "tkbase/Rect.h"
#include "tkui/Skin.h"
#include "tkui/SkinWnd.h"

#include <string>
#include <vector>

namespace {

// A width x height picture coloured by `colour(x, y)` (y counted from the top).
template <typename Colour>
bool WriteBitmap(const std::wstring& path, int width, int height, Colour colour)
{
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(colour(x, y));
    return BmpWrite::Write24(path, width, height, pixels);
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
