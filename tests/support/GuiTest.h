// Helpers for tests that drive real windows.
#pragma once

#include "tkbase/Platform.h"

#include <functional>
#include <string>
#include <vector>

namespace TKTest {

// Dispatches the thread's pending messages.
void PumpMessages();

// Pumps messages until `done` holds or `timeoutMs` have passed; returns done().
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);

// The X window behind a top-level window under Wine, 0 elsewhere.
unsigned long GetXWindow(HWND hwnd);

// Gives the window the X input focus and types the xdotool key names (for
// example "a", "shift+b") as real X key events.
bool SendXKeys(HWND hwnd, const std::vector<std::string>& keys);

} // namespace TKTest
