/*
 * Derives the build's folders by cutting the path of the running executable at its separators.
 */
#include "tests/support/BuildPaths.h"

#include "tkbase/Platform.h"

namespace TKTest {

std::wstring GetTestProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::wstring GetBuildFolder()
{
    // Test programs live in build\bin\.
    std::wstring bin = GetTestProgramFolder();
    return bin.substr(0, bin.find_last_of(L"\\/", bin.size() - 2) + 1);
}

std::wstring GetProgramFolder()
{
    return GetBuildFolder() + L"Tastiro\\";
}

} // namespace TKTest
