/*
 * Runs the message loop by hand for tests with windows, and sends key presses from outside through
 * xdotool.
 */
#include "tests/support/GuiTest.h"
#include "tests/support/UnixCommand.h"

#include <string>
#include <vector>

namespace TKTest {

void PumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs)
{
    DWORD start = GetTickCount();
    while (!done()) {
        // Unsigned subtraction survives the wrap of the tick count: from 0xFFFFFFF0 to 0x10 is 32
        // ms.
        if (GetTickCount() - start > timeoutMs)
            return false;
        // Wakes on new input or after 10 ms, so a condition that no message announces is still
        // polled.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        PumpMessages();
    }
    return true;
}

unsigned long GetXWindow(HWND hwnd)
{
    // Gives 0 when the window lacks the property, and SendXKeys then returns false without running
    // anything.
    return static_cast<unsigned long>(
        reinterpret_cast<ULONG_PTR>(GetPropW(hwnd, L"__wine_x11_whole_window")));
}

bool SendXKeys(HWND hwnd, const std::vector<std::string>& keys)
{
    unsigned long xwindow = GetXWindow(hwnd);
    if (!xwindow)
        return false;
    std::vector<std::string> argv = {"xdotool", "windowfocus", "--sync", std::to_string(xwindow),
                                     "key", "--delay", "30"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    return RunUnixCommand(argv) == 0;
}

} // namespace TKTest
