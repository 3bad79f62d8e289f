#include "tktutor/Module.h"
#include "tkui/Module.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring ModuleFileName(HMODULE module)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    std::wstring name(path);
    return name.substr(name.find_last_of(L"\\/") + 1);
}

} // namespace

// Resources (dialog templates, icons) are looked up in the library's own
// module, never in the program's.
TEST(Module, LibrariesFindTheirOwnModules)
{
    EXPECT_EQ(L"tkui.dll", ModuleFileName(TK::GetTkuiModule()));
    EXPECT_EQ(L"tktutor.dll", ModuleFileName(TK::GetTktutorModule()));
}
