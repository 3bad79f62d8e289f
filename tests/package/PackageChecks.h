// What the package tests share: the packages of the build, running an
// installer to the end of everything it started, and comparing a folder
// with the staged program folder.
#pragma once

#include "tkbase/Platform.h"

#include <string>
#include <vector>

namespace TKTest {

// The build's file of that name (build\ + name).
std::wstring GetBuildFile(const std::wstring& name);

// Runs a command line and waits until the process and every process it
// started have ended (they share a job). The first process's exit code, or
// -1 when it could not be started or did not end within `timeoutMs` (its
// processes are then ended).
long RunToTheEnd(const std::wstring& commandLine, DWORD timeoutMs);

// Expects `folder` to hold the files and folders of the staged program
// folder with the same bytes, and besides them exactly `extras` (paths
// relative to `folder`).
void ExpectProgramFolderCopy(const std::wstring& folder,
                             const std::vector<std::wstring>& extras = {});

} // namespace TKTest
