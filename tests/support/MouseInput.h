// Real mouse input for GUI tests: events go through the system's input
// queue (SendInput), so windows get their mouse messages, capture and
// cursor position as they would from a person. Coordinates are screen
// pixels; each call pumps the thread's messages afterwards.
#pragma once

#include "tkbase/Platform.h"

namespace TKTest {

bool MouseMove(int x, int y);
bool MouseDown(int x, int y);
bool MouseUp(int x, int y);
bool MouseClick(int x, int y);
bool MouseRightClick(int x, int y);
// Press at `from`, move to `to` in `steps` equal steps, release there.
bool MouseDrag(POINT from, POINT to, int steps = 5);

} // namespace TKTest
