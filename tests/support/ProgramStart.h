// Starts the real Tastiro.exe of a program folder the way a learner does
// and checks that it comes up.
#pragma once

#include "tkbase/Platform.h"

#include <string>

namespace TKTest {

// Whether `window` is the program's first-run wizard.
bool IsFirstRunWizard(HWND window);

// Starts `folder` + "Tastiro.exe" with `folder` as its current folder,
// expects its visible top-level window titled "Tastiro" within 20 s (a
// first-run wizard on the way is closed, keeping what it shows), closes
// that window and expects the process to end with exit code 0. `folder`
// ends with a backslash. Failures are reported as test failures.
void ExpectTastiroStartsAndCloses(const std::wstring& folder);

} // namespace TKTest
