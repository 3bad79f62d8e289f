// The cost of one frame of the typing view: a 1000 x 200 view in the middle
// of a 600-character lesson with a few mistyped characters, drawn 1000
// times with the shipped scene and without it (plain background), each way
// presented directly and copied through GDI (as under Wine).
#include "bench/BenchTimer.h"

#include "tkui/GLC.h"
#include "tkui/Wnd.h"
#include "tktutor/views/BaseInput.h"
#include "tktutor/views/LevelKX.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Each call of Measure sets the way of presenting, builds a parent window and a typing view, draws
// a fixed number of frames in a loop and reports the mean time. main prepares one lesson and one
// set of error marks, then runs Measure for the four combinations of scene or plain background and
// direct or copied output. The window class must be registered before the first call, as every
// parent window is made from it.
const wchar_t kClass[] = L"TastiroBenchTypingParent";
const int kWidth = 1000, kHeight = 200, kFrames = 1000;

void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The staged program folder's scene: build\bin\ is beside build\Tastiro\.
std::wstring ScenePath()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder = folder.substr(0, folder.find_last_of(L"\\/"));
    folder = folder.substr(0, folder.find_last_of(L"\\/") + 1);
    return folder + L"Tastiro\\Data\\0110.wrd";
}

// The presentation is chosen before the view's window is created, and the windows are destroyed at
// the end, so each combination starts with new ones.
void Measure(int present, const char* presentName, bool animation, const std::string& lesson,
             std::vector<short>& marks)
{
    TK::CGLC::SetPresentation(present);
    TK::CWnd parent;
    parent.Create(0, kClass, L"Bench", WS_POPUP | WS_VISIBLE, 0, 0, kWidth + 40, kHeight + 40,
                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    TK::CLevelKX* scene = new TK::CLevelKX;
    if (!scene->Load(ScenePath().c_str()))
        std::fprintf(stderr, "the scene could not be loaded\n");
    TK::CBaseInput view;
    view.SetLevel(scene);
    // Position and size, not corners: 20 pixels stay free on every side of the view in a parent 40
    // pixels larger.
    RECT rect = {20, 20, kWidth, kHeight};
    view.Create(GetModuleHandleW(nullptr), parent.GetHandle(), WS_VISIBLE, rect, 303);
    view.SetFlagAnimation(animation ? 1 : 0);
    view.SetSimpleColors(RGB(255, 255, 255), 0, RGB(100, 100, 100), RGB(255, 0, 0));
    view.SetTypeLetterZone(2);
    view.SetLetterZoneParam(RGB(86, 180, 233), 1);
    view.SetTotalSpeed(10);
    view.SetTotalSpeedLetter(100);
    view.SetpStatError(marks.data());
    // Position 300 is the middle of the 600 characters, so there is text on both sides of it.
    view.SetMainText(lesson.c_str(), 300);
    view.SetPart(80); // every wanderer moves
    SYSTEMTIME t = {};
    t.wMinute = 2;
    t.wSecond = 17;
    view.SetTime(t);
    Pump();
    HDC dc = GetDC(view.GetHandle());
    int frame = 0;
    const double start = TKBench::Now();
    for (; frame < kFrames; ++frame) {
        // Frames 0, 10, 20 and so on add a letter, which makes 100 calls in 1000 frames; their
        // cost is part of the result.
        if (frame % 10 == 0)
            view.AddSpeedLetter();
        view.Draw(dc);
    }
    // Seconds become milliseconds per frame: 2.5 s for 1000 frames gives 2.5 ms.
    const double ms = (TKBench::Now() - start) * 1000 / kFrames;
    ReleaseDC(view.GetHandle(), dc);
    TKBench::Report(std::string("typing view frame ") + std::to_string(kWidth) + "x" +
                        std::to_string(kHeight) + ", " + (animation ? "scene" : "plain") + ", " +
                        presentName,
                    ms, "ms");
    view.DestroyWindow();
    parent.DestroyWindow();
    Pump();
}

} // namespace

int main()
{
    TK::CWnd::RegisterClassW(GetModuleHandleW(nullptr), kClass);
    std::string lesson;
    // The phrase has 44 characters, so 14 copies give 616 and the resize cuts them to exactly 600.
    while (lesson.size() < 600)
        lesson += "the quick brown fox jumps over the lazy dog ";
    lesson.resize(600);
    std::vector<short> marks(lesson.size() + 1, 0);
    // Marks positions 3, 20, 37 and so on up to 598, 36 in all.
    for (size_t i = 3; i < marks.size(); i += 17)
        marks[i] = 1;
    for (bool animation : {true, false}) {
        Measure(TK::CGLC::PRESENT_DIRECT, "direct (SwapBuffers)", animation, lesson, marks);
        Measure(TK::CGLC::PRESENT_COPY, "copied through GDI", animation, lesson, marks);
    }
    return 0;
}
