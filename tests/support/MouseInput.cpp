/*
 * Builds clicks and drags from single left or right button events that Send injects and then
 * pumps, so each step is handled before the next is sent. A sequence stops at the first event the
 * system refuses.
 */
#include "tests/support/MouseInput.h"

#include "tests/support/GuiTest.h"

namespace TKTest {

namespace {

// Absolute positions run from 0 to 65535 over the primary screen.
bool Send(DWORD flags, int x, int y)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Dividing by the width less one maps the last pixel to the end of the range: on a 1920 pixel
    // screen, 1919 gives 65535 and 960 gives 32785.
    input.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    const bool sent = SendInput(1, &input, sizeof(input)) == 1;
    // Let the event reach the queue, then handle it.
    Sleep(10);
    PumpMessages();
    return sent;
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
