// Folders of the build that tests use.
#pragma once

#include <string>

namespace TKTest {

// The folder of the running test program, with a trailing backslash.
std::wstring GetTestProgramFolder();

// The build folder (the parent of build\bin\), with a trailing backslash.
std::wstring GetBuildFolder();

// The staged program folder (build\Tastiro\), with a trailing backslash.
std::wstring GetProgramFolder();

} // namespace TKTest
