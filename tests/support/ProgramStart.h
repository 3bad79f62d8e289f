// Starts the real Tastiro.exe of a program folder the way a learner does
// and checks that it comes up.
#pragma once

#include <string>

namespace TKTest {

// Starts `folder` + "Tastiro.exe" with `folder` as its current folder,
// expects its visible top-level window titled "Tastiro" within 20 s, closes
// that window and expects the process to end with exit code 0. `folder`
// ends with a backslash. Failures are reported as test failures.
void ExpectTastiroStartsAndCloses(const std::wstring& folder);

} // namespace TKTest
