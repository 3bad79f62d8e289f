#include "tests/support/IconImages.h"
#include "tktutor/Module.h"
#include "tktutor/res/Resource.h"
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

// The lesson tree's item icons (a lesson, the lesson being typed) come from
// the library's resources in both sizes.
TEST(Module, HoldsTheLessonTreeIconsInBothSizes)
{
    for (int id : {IDI_TK_LESSON, IDI_TK_ACTIVE_LESSON}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(TKTest::HasBothSizes(TKTest::GetIconResourceImages(TK::GetTktutorModule(), id)));
        HICON icon = static_cast<HICON>(
            LoadImageW(TK::GetTktutorModule(), MAKEINTRESOURCEW(id), IMAGE_ICON, 16, 16, 0));
        EXPECT_NE(nullptr, icon);
        if (icon)
            DestroyIcon(icon);
    }
}
