// Folders of the build that tests use.
#pragma once

#include <string>

namespace TKTest {

// The folder of the running test program, with a trailing backslash.
std::wstring GetTestProgramFolder();

// The staged program folder (build\Tastiro\), with a trailing backslash.
std::wstring GetProgramFolder();

} // namespace TKTest
