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

std::wstring GetProgramFolder()
{
    // Test programs live in build\bin\, beside the program folder.
    std::wstring bin = GetTestProgramFolder();
    std::wstring build = bin.substr(0, bin.find_last_of(L"\\/", bin.size() - 2) + 1);
    return build + L"Tastiro\\";
}

} // namespace TKTest
