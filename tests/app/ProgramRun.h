// The whole program in the test's process: start-up, message loop and the
// main window, with test steps run once the window is up, and keys through
// the loop's own filter and accelerators as the program handles them.
#pragma once

#include "app/core/MainWnd.h"

#include "tkbase/Platform.h"

#include <functional>
#include <initializer_list>

namespace TKTest {

// Starts the program in the current (test) folders with `steps` run once
// its window is up; they end it (F12), or else it is closed after them. The
// exit code.
int RunProgram(std::function<void(CMainWnd&)> steps);

// The thread's messages through the program's filter for `ms` milliseconds,
// or until `done` holds. A quit message ends it and is put back for the
// program's loop.
bool PumpProgram(DWORD ms, const std::function<bool()>& done = nullptr);

// The keys are queued to the main window together, then handled.
void PressKeys(CMainWnd& window, std::initializer_list<UINT> keys);

} // namespace TKTest
