// Frames of the on-screen keyboard with hands at 900 x 300, as the typing
// engine asks for them: each frame lights the next key of a text (its key,
// Shift and hands) and repaints the keyboard. Reads the keyboard and the
// colour schemes of the program folder beside the build's bin folder.
#include "bench/BenchTimer.h"

#include "tktutor/views/Keyboard.h"
#include "tkui/Wnd.h"

#include <cstdio>
#include <string>

namespace {

const wchar_t kClass[] = L"TastiroBenchKeyboard";
const int kWidth = 900, kHeight = 300, kFrames = 1000;

void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring bin(path);
    bin = bin.substr(0, bin.find_last_of(L"\\/"));
    return bin.substr(0, bin.find_last_of(L"\\/") + 1) + L"Tastiro\\";
}

} // namespace

int main()
{
    TK::CWnd::RegisterClassW(GetModuleHandleW(nullptr), kClass);
    TK::CWnd parent;
    parent.Create(0, kClass, L"Bench", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                  nullptr, GetModuleHandleW(nullptr), nullptr);
    const std::wstring folder = ProgramFolder();
    TK::CKeyboard keyboard;
    if (!keyboard.LoadBitmapW((folder + L"Skin\\Default\\304.bmp").c_str(), 1)) {
        std::fprintf(stderr, "no colour schemes in the program folder\n");
        return 1;
    }
    RECT rect = {0, 0, kWidth, kHeight};
    keyboard.Create(GetModuleHandleW(nullptr), parent.GetHandle(), WS_VISIBLE, rect, 304);
    if (!keyboard.Load((folder + L"Data\\Type #1.kbd").c_str())) {
        std::fprintf(stderr, "no keyboard Type #1 in the program folder\n");
        return 1;
    }
    keyboard.RefreshSizeKey();
    keyboard.SetShowHands(1);
    Pump();
    const wchar_t text[] = L"The quick brown fox jumps over the lazy dog, Sphinx of black quartz!";
    const size_t length = sizeof(text) / sizeof(text[0]) - 1;
    size_t next = 0;
    const double start = TKBench::Now();
    for (int frame = 0; frame < kFrames; ++frame) {
        const wchar_t ch = text[next++ % length];
        keyboard.SetActiveKey(ch, HIBYTE(VkKeyScanW(ch)));
        keyboard.Draw(nullptr);
    }
    const double ms = (TKBench::Now() - start) * 1000.0 / kFrames;
    TKBench::Report("keyboard with hands, 900x300, mean of 1000 frames", ms, "ms per frame");
    keyboard.DestroyWindow();
    parent.DestroyWindow();
    Pump();
    return 0;
}
