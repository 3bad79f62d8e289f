// The dialogs' helpers: edit lines, enabling controls, image lists, tree
// items, and the common dialogs through their handlers.
#include "tests/support/CommonDlgRecorder.h"
#include "tests/support/GuiTest.h"
#include "tests/support/IconImages.h"
#include "tests/support/TempDir.h"
#include "tests/tkui/TestWindows.h"

#include "tkui/CommonDlg.h"
#include "tkui/Dialog.h"
#include "tkui/DialogTools.h"
#include "tkui/TreeItems.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GuiDialogTools : public testing::Test {
protected:
    void SetUp() override
    {
        // Registers the common control classes; the tree view below cannot be created before that.
        InitCommonControls();
        ASSERT_TRUE(m_Owner.Open(100, 100, 400, 300));
    }

    TKTest::CPlainWnd m_Owner;
};

std::wstring TreeText(HWND tree, HTREEITEM item)
{
    wchar_t text[64] = {};
    TVITEMW tvi = {};
    tvi.mask = TVIF_HANDLE | TVIF_TEXT;
    tvi.hItem = item;
    tvi.pszText = text;
    tvi.cchTextMax = 64;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tvi));
    // The tree may point pszText at a text of its own and leave the buffer alone, so the result is
    // taken from the structure and not from the buffer.
    return tvi.pszText;
}

} // namespace

TEST_F(GuiDialogTools, EditTextReadsTheFirstLine)
{
    // For a child window the menu argument holds the control id, here the 1001 by which the
    // helpers look it up.
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_MULTILINE | ES_AUTOHSCROLL, 0, 0,
                                200, 60, m_Owner.GetHandle(), reinterpret_cast<HMENU>(1001),
                                GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, edit);
    HWND parent = m_Owner.GetHandle();
    // Each case gives the edit's whole text, the number of characters expected and the line
    // expected. Only the first line counts, so a text that starts with a line break reads as 0
    // characters, and 300 letters are cut to EDIT_LINE_SIZE.
    struct {
        std::wstring text;
        int read;
        std::wstring line;
    } const cases[] = {
        {L"", 0, L""},
        {L"Anna\r\nsecond line", 4, L"Anna"},
        {L"\r\nonly the second", 0, L""},
        {std::wstring(300, L'x'), TK::EDIT_LINE_SIZE, std::wstring(TK::EDIT_LINE_SIZE, L'x')},
    };
    for (const auto& c : cases) {
        SetWindowTextW(edit, c.text.c_str());
        TK::CString out;
        // Filled beforehand, so that the empty cases show that the old text is cleared and not
        // just left unwritten.
        out = L"left over";
        EXPECT_EQ(c.read, TK::GetEditText(parent, 1001, out)) << c.text.size();
        EXPECT_EQ(c.line, std::wstring(out.GetW())) << c.text.size();
    }
    TK::CString out;
    EXPECT_EQ(0, TK::GetEditText(nullptr, 1001, out));

    // As with EnableWindow, the result tells the state before the call: FALSE means that the
    // control was not disabled.
    EXPECT_FALSE(TK::EnableDlgCtrl(parent, 1001, FALSE)) << "was enabled";
    EXPECT_FALSE(IsWindowEnabled(edit));
    TK::EnableDlgCtrl(parent, 1001, TRUE);
    EXPECT_TRUE(IsWindowEnabled(edit));
}

TEST_F(GuiDialogTools, IconFilesJoinTheImageList)
{
    TKTest::CTempDir folder;
    ASSERT_TRUE(TKTest::WriteFileBytes(folder.File(L"user.ico"), TKTest::MakeIconBytes(16)));
    ASSERT_TRUE(TKTest::WriteFileBytes(folder.File(L"broken.ico"), "not an icon"));
    // The entry's image size reaches far past the file: the system's loader
    // would read there.
    std::string lying = TKTest::MakeIconBytes(16);
    // The file header takes 6 bytes, and the image size starts at byte 8 of the first entry, low
    // byte first. Setting its third byte to 0x40 adds 0x400000, so the entry claims over 4 MB in a
    // small file.
    lying[6 + 8 + 2] = 0x40;
    ASSERT_TRUE(TKTest::WriteFileBytes(folder.File(L"lying.ico"), lying));
    HIMAGELIST list = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(0, TK::AddIconToImageList(list, folder.File(L"missing.ico").c_str(), 16, 16, 0));
    EXPECT_EQ(0, TK::AddIconToImageList(list, folder.File(L"broken.ico").c_str(), 16, 16, 0));
    EXPECT_EQ(0, TK::AddIconToImageList(list, folder.File(L"lying.ico").c_str(), 16, 16, 0));
    // The file holds only a 16 x 16 image; it must be refused and not stretched to 32 x 32.
    EXPECT_EQ(0, TK::AddIconToImageList(list, folder.File(L"user.ico").c_str(), 32, 32, 0))
        << "no icon of that size in the file";
    // None of the four refused files may have left an image behind. The good one is added only
    // after this check, so the count goes from 0 to 1.
    EXPECT_EQ(0, ImageList_GetImageCount(list));
    EXPECT_EQ(1, TK::AddIconToImageList(list, folder.File(L"user.ico").c_str(), 16, 16, 0));
    EXPECT_EQ(1, ImageList_GetImageCount(list));
    ImageList_Destroy(list);
}

TEST_F(GuiDialogTools, TreeItemsAreFoundByTextOrDataAnywhereInTheTree)
{
    // Short, so that most items lie outside the visible area.
    HWND tree = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE | TVS_HASLINES, 0, 0,
                                200, 40, m_Owner.GetHandle(), nullptr, GetModuleHandleW(nullptr),
                                nullptr);
    ASSERT_NE(nullptr, tree);
    // The number after the text is the item's data, by which it can be found later, and the last
    // one is its image index.
    HTREEITEM course = TK::AddTreeItem(tree, L"Course", 1, TVI_ROOT, TVI_LAST, 0);
    HTREEITEM section = TK::AddTreeItem(tree, L"Home Row", 2, course, TVI_LAST, 1);
    HTREEITEM lesson = TK::AddTreeItem(tree, L"Lesson ASDF", 3, section, TVI_LAST, 2);
    HTREEITEM user = TK::AddTreeItem(tree, L"My lessons", 4, TVI_ROOT, TVI_LAST, 0ul);
    // The data is signed: a negative value has to survive being stored and be found again.
    HTREEITEM own = TK::AddTreeItem(tree, L"Mine", -5L, user, TVI_LAST, 2);
    ASSERT_TRUE(course && section && lesson && user && own);
    // Each parent is expanded, from the root down, so that the items below it take up rows and the
    // tree can really scroll.
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(course));
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(section));
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(user));
    // Scrolled to the end: the first items are no longer visible.
    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(own));
    // Makes sure that the scrolling worked. Otherwise a search starting at the first visible item
    // would pass the checks below as well.
    ASSERT_NE(reinterpret_cast<LRESULT>(course),
              SendMessageW(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));

    // Letter case does not matter, but the whole text must match: "Lesson" alone finds nothing,
    // although one item begins with it.
    EXPECT_EQ(course, TK::GetTreeItem(tree, L"course"));
    EXPECT_EQ(lesson, TK::GetTreeItem(tree, L"LESSON asdf"));
    EXPECT_EQ(nullptr, TK::GetTreeItem(tree, L"Lesson"));
    // After the deepest item of the first root, the walk climbs two levels.
    EXPECT_EQ(own, TK::GetTreeItem(tree, L"mine"));
    EXPECT_EQ(section, TK::GetTreeItem(tree, 2L));
    EXPECT_EQ(own, TK::GetTreeItem(tree, -5L));
    EXPECT_EQ(nullptr, TK::GetTreeItem(tree, 99L));

    TVITEMW tvi = {};
    tvi.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    tvi.hItem = lesson;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tvi));
    // The one index given when the item was added serves for both pictures, so the item looks the
    // same when selected.
    EXPECT_EQ(2, tvi.iImage);
    EXPECT_EQ(2, tvi.iSelectedImage);

    wchar_t renamed[] = L"Lesson JKL";
    // The item is found by its data, 3, and renamed in place, so the handle kept from adding it
    // still works. Data that no item has gives 0 and changes nothing.
    EXPECT_EQ(1, TK::SetTreeItemText(tree, 3L, renamed));
    EXPECT_EQ(L"Lesson JKL", TreeText(tree, lesson));
    EXPECT_EQ(0, TK::SetTreeItemText(tree, 99L, renamed));

    EXPECT_EQ(1, TK::SelectTreeItem(tree, L"home row"));
    // The caret item is the tree's selected item. Selecting works by text and by data, with the
    // same matching as the search.
    EXPECT_EQ(reinterpret_cast<LRESULT>(section), SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    EXPECT_EQ(1, TK::SelectTreeItem(tree, 4L));
    EXPECT_EQ(reinterpret_cast<LRESULT>(user), SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    EXPECT_EQ(0, TK::SelectTreeItem(tree, 99L));
    DestroyWindow(tree);
}

TEST_F(GuiDialogTools, OpenDialogAsksForAnExistingFileOfTheKind)
{
    // Takes the calls to the common dialogs and answers them. With no answer set it acts like a
    // user who cancels, and the caller's buffer must then stay as it was.
    TKTest::CCommonDlgRecorder recorder;
    wchar_t out[MAX_PATH] = L"unchanged";
    EXPECT_EQ(0, TK::FileBrowseDlg(m_Owner.GetHandle(), L"C:\\Avatars", out, L"Icon"));
    EXPECT_STREQ(L"unchanged", out) << "cancelled";

    // One answer serves all the calls that follow, which is why the next three succeed.
    recorder.AnswerFile(L"C:\\Avatars\\cat.ico");
    EXPECT_EQ(1, TK::FileBrowseDlg(m_Owner.GetHandle(), L"C:\\Avatars", out, L"icon"));
    EXPECT_STREQ(L"C:\\Avatars\\cat.ico", out);
    EXPECT_EQ(1, TK::FileBrowseDlg(m_Owner.GetHandle(), nullptr, out, L"ALL"));
    // An unknown kind still opens the dialog, only without a filter; known kinds are matched in
    // any letter case, as "icon" and "ALL" show.
    EXPECT_EQ(1, TK::FileBrowseDlg(m_Owner.GetHandle(), nullptr, out, L"Pictures"));

    ASSERT_EQ(4u, recorder.OpenCalls().size());
    // Index 0 is the cancelled call, so the first answered one is at 1.
    const TKTest::OpenFileCall& icon = recorder.OpenCalls()[1];
    EXPECT_EQ(m_Owner.GetHandle(), icon.owner);
    EXPECT_EQ(sizeof(OPENFILENAMEW), icon.structSize);
    EXPECT_EQ(520u, icon.maxFile);
    // The name field starts empty even though the caller's buffer held a text.
    EXPECT_EQ(L"", icon.file);
    EXPECT_EQ(1u, icon.filterIndex);
    EXPECT_EQ(static_cast<DWORD>(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST), icon.flags);
    EXPECT_EQ(L"C:\\Avatars", icon.initialDir);
    EXPECT_EQ((std::vector<std::wstring>{L"Icon Files", L"*.ico"}), icon.filter);
    EXPECT_EQ((std::vector<std::wstring>{L"All Files", L"*"}), recorder.OpenCalls()[2].filter);
    EXPECT_TRUE(recorder.OpenCalls()[3].filter.empty());
}

TEST_F(GuiDialogTools, FolderBrowserGivesAFileSystemFolder)
{
    TKTest::CTempDir folder;
    TKTest::CCommonDlgRecorder recorder;
    wchar_t out[MAX_PATH] = L"unchanged";
    // Cancelling returns 0 and leaves the buffer untouched, as with the file dialog.
    EXPECT_EQ(0, TK::PathBrowseDlg(m_Owner.GetHandle(), 16, L"Lesson folder", L"ignored", out));
    EXPECT_STREQ(L"unchanged", out);

    recorder.AnswerFolder(folder.Path());
    EXPECT_EQ(1, TK::PathBrowseDlg(m_Owner.GetHandle(), 16, L"Lesson folder", nullptr, out));
    // Compared without regard to case, since Windows paths do not depend on it and the shell may
    // spell the folder differently.
    EXPECT_EQ(0, _wcsicmp(folder.Path().c_str(), out));
    ASSERT_EQ(2u, recorder.FolderCalls().size());
    const TKTest::BrowseFolderCall& call = recorder.FolderCalls()[1];
    EXPECT_EQ(m_Owner.GetHandle(), call.owner);
    EXPECT_FALSE(call.hasRoot);
    EXPECT_FALSE(call.hasCallback);
    EXPECT_EQ(L"Lesson folder", call.title);
    // The flags given by the caller, 16 here, reach the system's dialog unchanged.
    EXPECT_EQ(16u, call.flags);
}
