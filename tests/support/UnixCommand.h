// Runs a program of the host system from a test under Wine (xdotool to send
// real X key events, xwd to take screenshots).
#pragma once

#include <string>
#include <vector>

namespace TKTest {

bool IsRunningUnderWine();

// Runs argv[0] (searched on the host's PATH) and waits for it. Returns its
// status (0 for success), or -1 when not running under Wine.
int RunUnixCommand(const std::vector<std::string>& argv);

// The host's path of a Windows path under Wine; empty elsewhere.
std::string HostPath(const std::wstring& path);

} // namespace TKTest
