/*
 * Launches the program as a separate process, polls the top-level windows until its main window
 * shows, then closes it and checks the exit code. FindTastiroWindow reports what it sees through a
 * FindContext, which the polling loop reads after each enumeration.
 */
#include "tests/support/ProgramStart.h"

#include "tests/support/GuiTest.h"
#include "tests/support/TestText.h"

#include "tkbase/Platform.h"

#include <gtest/gtest.h>

namespace TKTest {

namespace {

struct FindContext {
    DWORD processId;
    HWND found;
    HWND wizard;
};

BOOL CALLBACK FindTastiroWindow(HWND hwnd, LPARAM param)
{
    FindContext* context = reinterpret_cast<FindContext*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != context->processId || !IsWindowVisible(hwnd))
        return TRUE;
    wchar_t title[64] = {};
    GetWindowTextW(hwnd, title, 64);
    if (std::wstring(title) == L"Tastiro") {
        // Returning FALSE ends the enumeration, so a wizard further down the list may go
        // unnoticed; by then it no longer matters.
        context->found = hwnd;
        return FALSE;
    }
    if (IsFirstRunWizard(hwnd))
        context->wizard = hwnd;
    return TRUE;
}

} // namespace

bool IsFirstRunWizard(HWND window)
{
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    // The dialog with the wizard's "Next" (4112) and "Back" (4113).
    return std::wstring(name) == L"#32770" && GetDlgItem(window, 4112) && GetDlgItem(window, 4113);
}

void ExpectTastiroStartsAndCloses(const std::wstring& folder)
{
    const std::wstring exe = folder + L"Tastiro.exe";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // The path goes in as the application name with no command line, so spaces in it need no
    // quoting. The assertion leaves the function here, before there are any handles to close.
    ASSERT_TRUE(CreateProcessW(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                               folder.c_str(), &startup, &process))
        << "cannot start " << Narrow(exe) << " (error " << GetLastError() << ")";

    // A first start on this account shows the wizard first: closed, it
    // lets the start go on.
    FindContext context{process.dwProcessId, nullptr, nullptr};
    EXPECT_TRUE(PumpUntil([&] {
        EnumWindows(FindTastiroWindow, reinterpret_cast<LPARAM>(&context));
        if (context.wizard && !context.found)
            PostMessageW(context.wizard, WM_CLOSE, 0, 0);
        // Forgotten after each round, so that WM_CLOSE goes only to a wizard the latest
        // enumeration has seen.
        context.wizard = nullptr;
        return context.found != nullptr;
    }, 20000)) << "no window from " << Narrow(exe);

    DWORD exitCode = STILL_ACTIVE;
    if (context.found) {
        PostMessageW(context.found, WM_CLOSE, 0, 0);
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 10000));
        GetExitCodeProcess(process.hProcess, &exitCode);
        EXPECT_EQ(0u, exitCode);
    }
    // Still STILL_ACTIVE when no window was found or the process outlived the wait. It is ended by
    // force so that it does not stay behind after the test.
    if (exitCode == STILL_ACTIVE) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 5000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

} // namespace TKTest
