#include "tests/support/MouseInput.h"

#include "tests/support/GuiTest.h"

namespace TKTest {

namespace {

bool ButtonDown(int key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

// Whether the pointer stands at (x, y) and the buttons the event names are
// in its state.
bool Arrived(DWORD flags, int x, int y)
{
    POINT at = {};
    if (!GetCursorPos(&at) || at.x != x || at.y != y)
        return false;
    if ((flags & MOUSEEVENTF_LEFTDOWN) && !ButtonDown(VK_LBUTTON))
        return false;
    if ((flags & MOUSEEVENTF_LEFTUP) && ButtonDown(VK_LBUTTON))
        return false;
    if ((flags & MOUSEEVENTF_RIGHTDOWN) && !ButtonDown(VK_RBUTTON))
        return false;
    if ((flags & MOUSEEVENTF_RIGHTUP) && ButtonDown(VK_RBUTTON))
        return false;
    return true;
}

// Absolute positions run from 0 to 65535 over the primary screen.
bool Send(DWORD flags, int x, int y)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    if (SendInput(1, &input, sizeof(input)) != 1)
        return false;
    // Under load the event reaches the queue late: wait until the system has
    // taken the pointer and buttons as sent, then handle what it queued
    // until the queue stays quiet (a window's timer may never let it).
    PumpUntil([&] { return Arrived(flags, x, y); }, 1000);
    const DWORD start = GetTickCount();
    while (MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT) != WAIT_TIMEOUT &&
           GetTickCount() - start < 200)
        PumpMessages();
    PumpMessages();
    return true;
}

} // namespace

bool MouseMove(int x, int y) { return Send(0, x, y); }
bool MouseDown(int x, int y) { return Send(MOUSEEVENTF_LEFTDOWN, x, y); }
bool MouseUp(int x, int y) { return Send(MOUSEEVENTF_LEFTUP, x, y); }

bool MouseClick(int x, int y)
{
    return MouseMove(x, y) && MouseDown(x, y) && MouseUp(x, y);
}

bool MouseRightClick(int x, int y)
{
    return MouseMove(x, y) && Send(MOUSEEVENTF_RIGHTDOWN, x, y) && Send(MOUSEEVENTF_RIGHTUP, x, y);
}

bool MouseDrag(POINT from, POINT to, int steps)
{
    if (!MouseMove(from.x, from.y) || !MouseDown(from.x, from.y))
        return false;
    for (int i = 1; i <= steps; ++i) {
        // From 100 to 200 in 5 steps this visits 120, 140, 160, 180 and 200.
        const int x = from.x + MulDiv(to.x - from.x, i, steps);
        const int y = from.y + MulDiv(to.y - from.y, i, steps);
        if (!MouseMove(x, y))
            return false;
    }
    return MouseUp(to.x, to.y);
}

} // namespace TKTest
