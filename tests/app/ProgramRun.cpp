/*
 * Runs the application in-process and lets a one-shot timer call the test's steps from inside its
 * message loop. The steps drive the window through PumpProgram and PressKeys, which need g_pApp
 * and so work only while RunProgram is running.
 */
#include "tests/app/ProgramRun.h"

#include "app/core/TastiroApp.h"

#include <gtest/gtest.h>

#include <utility>

namespace TKTest {

namespace {

std::function<void(CMainWnd&)> g_Steps;
CTastiroApp* g_pApp; // the running program

void CALLBACK RunSteps(HWND, UINT, UINT_PTR timer, DWORD)
{
    // The steps pump messages themselves, so a timer left running would start them again inside
    // themselves.
    KillTimer(nullptr, timer);
    // The application object is the only one alive in these tests.
    HWND main = FindWindowW(L"TASTIRO", L"Tastiro");
    CMainWnd* window = dynamic_cast<CMainWnd*>(TK::CWnd::GetpWnd(main));
    if (!window) {
        ADD_FAILURE() << "no main window";
        PostQuitMessage(1);
        return;
    }
    g_Steps(*window);
    // Also when a failed assertion left the steps before they ended it.
    if (IsWindow(main))
        PostMessageW(main, WM_CLOSE, 0, 0);
}

} // namespace

int RunProgram(std::function<void(CMainWnd&)> steps)
{
    g_Steps = std::move(steps);
    CTastiroApp app;
    g_pApp = &app;
    SetTimer(nullptr, 0, 10, RunSteps);
    const int code = app.InitInstance(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOW);
    g_Steps = nullptr;
    g_pApp = nullptr;
    return code;
}

bool PumpProgram(DWORD ms, const std::function<bool()>& done)
{
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // PeekMessageW has removed the quit message; without reposting, the program's own
                // loop would never see it.
                PostQuitMessage(static_cast<int>(msg.wParam));
                return done ? done() : true;
            }
            g_pApp->ProcessMessage(&msg);
        }
        if (done && done())
            return true;
        // Unsigned subtraction survives the tick counter's wrap. Running out of time is failure
        // only when a condition was given.
        if (GetTickCount() - start > ms)
            return !done;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
}

void PressKeys(CMainWnd& window, std::initializer_list<UINT> keys)
{
    for (UINT vk : keys) {
        // Repeat count 1, scan code from bit 16: scan code 0x1E gives 0x001E0001, and 0xC01E0001
        // on release.
        const LPARAM lParam = 1 | static_cast<LPARAM>(MapVirtualKeyW(vk, 0)) << 16;
        PostMessageW(window.GetHandle(), WM_KEYDOWN, vk, lParam);
        PostMessageW(window.GetHandle(), WM_KEYUP, vk, lParam | 0xC0000000);
    }
    PumpProgram(30);
}

} // namespace TKTest
