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
};

BOOL CALLBACK FindTastiroWindow(HWND hwnd, LPARAM param)
{
    FindContext* context = reinterpret_cast<FindContext*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    wchar_t title[64] = {};
    GetWindowTextW(hwnd, title, 64);
    if (pid == context->processId && IsWindowVisible(hwnd) && std::wstring(title) == L"Tastiro") {
        context->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

void ExpectTastiroStartsAndCloses(const std::wstring& folder)
{
    const std::wstring exe = folder + L"Tastiro.exe";
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessW(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                               folder.c_str(), &startup, &process))
        << "cannot start " << Narrow(exe) << " (error " << GetLastError() << ")";

    FindContext context{process.dwProcessId, nullptr};
    EXPECT_TRUE(PumpUntil([&] {
        EnumWindows(FindTastiroWindow, reinterpret_cast<LPARAM>(&context));
        return context.found != nullptr;
    }, 20000)) << "no window from " << Narrow(exe);

    DWORD exitCode = STILL_ACTIVE;
    if (context.found) {
        PostMessageW(context.found, WM_CLOSE, 0, 0);
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 10000));
        GetExitCodeProcess(process.hProcess, &exitCode);
        EXPECT_EQ(0u, exitCode);
    }
    if (exitCode == STILL_ACTIVE) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 5000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

} // namespace TKTest
