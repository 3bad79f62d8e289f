// The wrappers of the system's controls on real windows: the rich edit box
// and its notifications, the tree view and its selection notifications,
// text links that open their target or pick a file, and the
// notification-area icon, clicked where the system shows it.
#include "tests/support/CommonDlgRecorder.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShellExecRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"
#include "tests/support/UnixCommand.h"
#include "tests/tkui/ControlKit.h"

#include "tkui/Edit.h"
#include "tkui/FileLink.h"
#include "tkui/FileLinkIco.h"
#include "tkui/HyperLink.h"
#include "tkui/Tray.h"
#include "tkui/Tree.h"

#include <gtest/gtest.h>

#include <richedit.h>

#include <string>
#include <vector>

using TK::CRect;
using TKTest::CScreenshot;

namespace {

// The parent records the commands and messages it is sent, so the tests can check what a control
// passes on as well as its own state.
class GuiSystemControl : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_Parent.Open(50, 50, 400, 300)); }

    // Clicks on the link at (100, 112) of the parent, 150 x 16; each click
    // lands 10 pixels right of the last, so that no two make a double click.
    void ClickLink()
    {
        // The link spans 150 to 300 on the screen. Clicks start at x = 155 and reach 265 at the
        // twelfth, then begin again at 155, so however many there are they stay on the link.
        TKTest::MouseClick(50 + 105 + m_nClicks % 12 * 10, 50 + 120);
        ++m_nClicks;
    }

    TKTest::CRecordingWnd m_Parent;
    TKTest::CTempDir m_Folder;
    int m_nClicks = 0;
};

} // namespace

// Rich edit.

TEST_F(GuiSystemControl, EditNeedsItsLibrary)
{
    TK::CEdit edit;
    RECT rect = {};
    // The library registers the rich edit window class, so creation can fail only while it is not
    // loaded. An earlier test in the same process may have loaded it, and then this part is left
    // out.
    if (!GetModuleHandleW(L"riched20.dll")) {
        EXPECT_EQ(0, edit.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), 0, rect, 2030));
        EXPECT_EQ(nullptr, edit.GetHandle());
    }
    ASSERT_NE(nullptr, LoadLibraryW(L"RichEd20.dll"));
    // The same object is used again, so a failed Create must leave it ready for another try.
    ASSERT_EQ(1, edit.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), 0, rect, 2030));
    HWND hwnd = edit.GetHandle();
    EXPECT_EQ(&edit, TK::CWnd::GetpWnd(hwnd)) << "bound for its notifications";
    // The style passed in is 0, so these bits come from the wrapper. The mask leaves out whatever
    // else the control sets for itself.
    EXPECT_EQ(0x50000244u, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)) & 0x50000244u);
    CHARFORMAT2W format = {};
    format.cbSize = sizeof(format);
    SendMessageW(hwnd, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    EXPECT_STREQ(L"Courier New", format.szFaceName) << "its font";
    EXPECT_EQ(CRect(0, 0, 0, 0), TKTest::PlacedRect(edit)) << "its owner places it";
}

TEST_F(GuiSystemControl, EditTextSetByTheProgramSendsNoChange)
{
    ASSERT_NE(nullptr, LoadLibraryW(L"RichEd20.dll"));
    TK::CEdit edit;
    RECT rect = {};
    ASSERT_EQ(1, edit.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), 0, rect, 2030));
    edit.MoveWindow(10, 10, 300, 100, TRUE);
    edit.SetMaskEvent(ENM_CHANGE);
    EXPECT_EQ(1, edit.SetText(L"old"));
    EXPECT_EQ(1, edit.SetText(L"new text"));
    // Lets any notification still waiting arrive first, since a count of zero would otherwise
    // prove nothing.
    TKTest::PumpMessages();
    EXPECT_EQ(0, m_Parent.CountCommands(2030, EN_CHANGE));
    wchar_t text[64] = {};
    // The length does not count the terminator: "new text" has 8 characters.
    EXPECT_EQ(8, edit.GetText(text, 64));
    EXPECT_STREQ(L"new text", text);
    // The mask is as the program set it, so keeping SetText quiet does not cost the owner later
    // notifications.
    EXPECT_EQ(ENM_CHANGE, SendMessageW(edit.GetHandle(), EM_GETEVENTMASK, 0, 0));

    // A key the user types does send it.
    edit.SetFocus();
    // Puts the caret before the first character, so the typed x ends up in front of the text.
    edit.SetSelect(0, 0);
    ASSERT_TRUE(TKTest::SendXKeys(m_Parent.GetHandle(), {"x"}));
    // The key comes in from outside the program, so the test pumps messages until its notification
    // has arrived instead of looking just once.
    EXPECT_TRUE(TKTest::PumpUntil([&] { return m_Parent.CountCommands(2030, EN_CHANGE) > 0; }));
    edit.GetText(text, 64);
    EXPECT_STREQ(L"xnew text", text);
}

TEST_F(GuiSystemControl, EditPassesNotificationsOnByTheirCode)
{
    ASSERT_NE(nullptr, LoadLibraryW(L"RichEd20.dll"));
    TK::CEdit edit;
    RECT rect = {};
    ASSERT_EQ(1, edit.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), 0, rect, 2030));
    edit.SetText(L"abcdef");
    // No mask was set in this test, so the returned ENM_CHANGE is what Create leaves behind.
    EXPECT_EQ(ENM_CHANGE, edit.SetMaskEvent(ENM_SELCHANGE)) << "the previous mask";
    edit.SetSelect(1, 3);
    TKTest::PumpMessages();
    // The notification code itself serves as the message number at the parent. At least one is
    // asked for, as the control may report more than one change.
    ASSERT_GE(m_Parent.CountMessages(EN_SELCHANGE), 1);
    for (const auto& message : m_Parent.m_Messages)
        if (message.msg == EN_SELCHANGE) {
            const auto* change = reinterpret_cast<const SELCHANGE*>(message.lParam);
            // The wParam holds the control's identifier, which lets a parent with more than one
            // edit box tell them apart.
            EXPECT_EQ(2030u, message.wParam);
            EXPECT_EQ(edit.GetHandle(), change->nmhdr.hwndFrom);
        }
    DWORD start = 0, end = 0;
    SendMessageW(edit.GetHandle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // The end is the position after the last selected character, so 1 to 3 selects "bc".
    EXPECT_EQ(1u, start);
    EXPECT_EQ(3u, end);
}

TEST_F(GuiSystemControl, EditFormatsAndOptions)
{
    ASSERT_NE(nullptr, LoadLibraryW(L"RichEd20.dll"));
    TK::CEdit edit;
    RECT rect = {};
    ASSERT_EQ(1, edit.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), 0, rect, 2030));
    // The mask says which of the following values count. The height is in twentieths of a point:
    // 240 is 12 points.
    EXPECT_NE(0, edit.SetDefaultCharFormat(SCF_DEFAULT, CFM_COLOR | CFM_FACE | CFM_SIZE,
                                           RGB(200, 0, 0), 0, L"Arial", 240, 0));
    CHARFORMAT2W format = {};
    format.cbSize = sizeof(format);
    SendMessageW(edit.GetHandle(), EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    // Rich edit tells the versions of this structure apart by their size, and 116 is that of
    // CHARFORMAT2W.
    EXPECT_EQ(116u, format.cbSize);
    EXPECT_EQ(RGB(200, 0, 0), format.crTextColor);
    EXPECT_STREQ(L"Arial", format.szFaceName);
    EXPECT_EQ(240, format.yHeight);

    // ECOOP_OR adds the option to those already set. The control shows read-only in its window
    // style too, which is where it is checked.
    edit.SetOptions(ECOOP_OR, ECO_READONLY);
    EXPECT_NE(0, GetWindowLongPtrW(edit.GetHandle(), GWL_STYLE) & ES_READONLY);
    // Read-only stops the user's typing but not text set by the program. Code page 1200 is UTF-16,
    // the form of the wide string.
    EXPECT_NE(0, edit.SetTextEx(L"plain", ST_DEFAULT, 1200));
    wchar_t text[16] = {};
    edit.GetText(text, 16);
    EXPECT_STREQ(L"plain", text);
}

// Tree view.

namespace {

// The handlers record the notifications without calling the base class. The parent is still told
// of them, so passing them on does not depend on the base handlers.
class CCountingTree : public TK::CTree {
public:
    void OnSelchanged(NMHDR* header, long*) override
    {
        // The general header is the start of the larger tree view structure, and itemNew in it is
        // the item that becomes selected.
        m_Changed.push_back(reinterpret_cast<NMTREEVIEWW*>(header)->itemNew.hItem);
    }
    void OnSelchanging(NMHDR*, long*) override { ++m_nChanging; }
    std::vector<HTREEITEM> m_Changed;
    int m_nChanging = 0;
};

} // namespace

TEST_F(GuiSystemControl, TreeSelectionReachesItAndItsParent)
{
    CCountingTree tree;
    RECT rect = {10, 10, 200, 150};
    ASSERT_EQ(1, tree.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), 0, rect, 2020));
    HWND hwnd = tree.GetHandle();
    EXPECT_EQ(CRect(10, 10, 200, 150), TKTest::PlacedRect(tree));
    EXPECT_EQ(0x500110AFu, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)) & 0x500110AFu);
    EXPECT_EQ(RGB(0, 0, 0), TreeView_GetBkColor(hwnd));
    EXPECT_EQ(RGB(200, 200, 200), TreeView_GetTextColor(hwnd));
    // The time set by Create. Init changes it to 50 at the end of the test.
    EXPECT_EQ(100u, static_cast<UINT>(SendMessageW(hwnd, TVM_GETSCROLLTIME, 0, 0)));

    HTREEITEM course = tree.AddItem(L"Course", 1, TVI_ROOT, TVI_LAST, 0);
    // The number 11 is the item's own value, given back by GetItemParam. The item hangs under the
    // course, not under the root.
    HTREEITEM lesson = tree.AddItem(L"Lesson 1", 11, course, TVI_LAST, 1);
    ASSERT_TRUE(course && lesson);
    // The search by text ignores case, while the one below looks for the item's number.
    EXPECT_EQ(lesson, tree.GetItem(L"lesson 1"));
    EXPECT_EQ(course, tree.GetItem(1L));
    EXPECT_EQ(11, tree.GetItemParam(lesson));
    wchar_t text[TK::TREE_TEXT_SIZE] = {};
    EXPECT_TRUE(tree.GetItemText(lesson, text));
    EXPECT_STREQ(L"Lesson 1", text);
    wchar_t renamed[] = L"First";
    EXPECT_EQ(1, tree.SetTreeItemText(lesson, renamed));
    tree.GetItemText(lesson, text);
    EXPECT_STREQ(L"First", text);

    EXPECT_TRUE(tree.Select(lesson));
    TKTest::PumpMessages();
    // One selection must give exactly one notification of each kind, to the tree and to the parent
    // alike.
    ASSERT_EQ(1u, tree.m_Changed.size());
    EXPECT_EQ(lesson, tree.m_Changed[0]);
    EXPECT_EQ(1, tree.m_nChanging);
    // Passed on to the parent as messages numbered by the codes.
    EXPECT_EQ(1, m_Parent.CountMessages(static_cast<UINT>(TVN_SELCHANGEDW)));
    EXPECT_EQ(1, m_Parent.CountMessages(static_cast<UINT>(TVN_SELCHANGINGW)));
    EXPECT_EQ(1, tree.SelectItem(1L));
    EXPECT_EQ(course, tree.m_Changed.back());
    // No item has this number, so the answer is 0.
    EXPECT_EQ(0, tree.SelectItem(99L));

    // Editing opens a window of its own in the tree. It is closed at once, and TRUE cancels it, so
    // the label keeps its text.
    HWND label = tree.EditLabel(course);
    EXPECT_NE(nullptr, label);
    TreeView_EndEditLabelNow(hwnd, TRUE);

    // Light text on black on the screen.
    tree.Invalidate(TRUE);
    tree.UpdateWindow();
    CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    // This rectangle holds edges, not sizes: 10 + 200 = 210 and 10 + 150 = 160.
    const RECT area = TKTest::ScreenRect(m_Parent.GetHandle(), RECT{10, 10, 210, 160});
    // More than half of the 30000 pixels must be black. The rest is room for the text and whatever
    // else the tree draws.
    EXPECT_GT(screen.Count(area, RGB(0, 0, 0), 2), 200 * 150 / 2);

    // Init also empties the tree, so item handles from before must not be used after it.
    tree.Init(50);
    EXPECT_EQ(0u, TreeView_GetCount(hwnd));
    EXPECT_EQ(50u, static_cast<UINT>(SendMessageW(hwnd, TVM_GETSCROLLTIME, 0, 0)));
}

// Links.

namespace {

const COLORREF kLinkBlue = RGB(0, 0, 255);
const COLORREF kVisited = RGB(128, 0, 128);

// Pixels of the link's text colour, and of the other colour, on its place.
struct SInk {
    int blue;
    int visited;
};

SInk LinkInk(HWND parent)
{
    CScreenshot screen;
    screen.Take();
    // The link's place as edges: 100 + 150 = 250 and 112 + 16 = 128.
    const RECT area = TKTest::ScreenRect(parent, RECT{100, 112, 250, 128});
    return SInk{screen.Count(area, kLinkBlue, 60), screen.Count(area, kVisited, 60)};
}

} // namespace

TEST_F(GuiSystemControl, HyperLinkOpensItsTargetAndTurnsVisited)
{
    TK::CHyperLink link;
    ASSERT_EQ(1, link.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), 0,
                             RECT{100, 112, 150, 16}, 4022));
    link.SetText(L"https://tastiro.invalid/");
    // Without a path of its own the link opens its text. SetPath below gives it another target.
    EXPECT_STREQ(L"https://tastiro.invalid/", link.GetTarget());
    link.Invalidate(FALSE);
    link.UpdateWindow();
    SInk ink = LinkInk(m_Parent.GetHandle());
    EXPECT_GT(ink.blue, 20) << "its text in blue";
    EXPECT_EQ(0, ink.visited);

    // The cursor over it is the hand.
    TKTest::MouseMove(50 + 110, 50 + 120);
    // System cursors are shared, so loading the hand again gives the same handle and the two can
    // be compared.
    EXPECT_EQ(LoadCursorW(nullptr, IDC_HAND), GetCursor());

    {
        // The shell cannot open it: the link stays as it was.
        TKTest::CShellExecRecorder failing(0);
        // This recorder answers 0 for failure and lives only in this block, so it is gone before
        // the next one is set up.
        ClickLink();
        ASSERT_EQ(1u, failing.Targets().size());
        // The colour changes only after a successful opening, though the shell was asked.
        EXPECT_EQ(kLinkBlue, link.GetColour());
    }
    // Any further opening is answered with 1, a success, and the target is kept for the checks.
    TKTest::CShellExecRecorder shell(1);
    link.SetPath(L"C:\\Docs\\guide.txt");
    ClickLink();
    ASSERT_EQ(1u, shell.Targets().size());
    EXPECT_EQ(L"C:\\Docs\\guide.txt", shell.Targets()[0]);
    EXPECT_EQ(TK::CHyperLink::VISITED, link.GetColour());
    ink = LinkInk(m_Parent.GetHandle());
    EXPECT_GT(ink.visited, 20) << "its text now in the visited colour";
    EXPECT_EQ(0, ink.blue);
}

TEST_F(GuiSystemControl, FileLinkOffersItsKindOfFile)
{
    // A filter is a name followed by its pattern. Kinds other than "All" and "Icon", spelt just
    // so, lead to a dialog without a filter.
    struct {
        const wchar_t* kind;
        std::vector<std::wstring> filter;
    } const cases[] = {
        {L"All", {L"All Files", L"*"}},
        {L"Icon", {L"Icon Files", L"*.ico"}},
        {L"icon", {}}, // compared exactly
        {L"Text", {}},
    };
    TK::CFileLink link;
    ASSERT_EQ(1, link.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), 0,
                             RECT{100, 112, 150, 16}, 4030));
    link.SetText(L"Pick");
    // For this link the path is the folder in which the dialog starts, not a target to open.
    link.SetPath(m_Folder.Path().c_str());
    TKTest::CCommonDlgRecorder dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(TKTest::Narrow(c.kind));
        link.SetFilterExtention(c.kind);
        // The answer has to be set before the click, because the dialog is asked for while the
        // click is handled.
        dialogs.AnswerFile(L"C:\\Avatars\\cat.ico");
        // The recorder keeps the calls of earlier cases, so the test compares with the count
        // before the click to see that one click opens one dialog.
        const size_t before = dialogs.OpenCalls().size();
        ClickLink();
        ASSERT_EQ(before + 1, dialogs.OpenCalls().size());
        const TKTest::OpenFileCall& call = dialogs.OpenCalls().back();
        EXPECT_EQ(c.filter, call.filter);
        EXPECT_EQ(m_Parent.GetHandle(), call.owner);
        EXPECT_EQ(m_Folder.Path(), call.initialDir);
        EXPECT_EQ(1u, call.filterIndex);
        EXPECT_EQ(static_cast<DWORD>(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST), call.flags);
        EXPECT_EQ(static_cast<DWORD>(MAX_PATH), call.maxFile);
        // The file chosen in the case before is not offered again: the name starts empty at each
        // opening.
        EXPECT_EQ(L"", call.file);
        EXPECT_TRUE(link.IsSelectedPath());
        EXPECT_STREQ(L"C:\\Avatars\\cat.ico", link.GetSelectedPath());
        // The name is the part of the path after the last backslash.
        EXPECT_STREQ(L"cat.ico", link.GetSelectedName());
    }
    // A cancelled dialog leaves no path, not the last one.
    dialogs.AnswerFile(L"");
    ClickLink();
    EXPECT_FALSE(link.IsSelectedPath());
    EXPECT_STREQ(L"", link.GetSelectedName());
}

namespace {

// A 32 x 32 icon file of 32 bits, all one colour.
std::string IconFile(COLORREF colour)
{
    std::string bytes;
    // Icon files store numbers with the low byte first. 4264 is 0x10A8, so its bytes are A8, 10,
    // 00, 00.
    auto put16 = [&](unsigned v) { bytes += char(v & 0xFF); bytes += char(v >> 8 & 0xFF); };
    auto put32 = [&](unsigned long v) { put16(v & 0xFFFF); put16(v >> 16 & 0xFFFF); };
    // Header, colours and mask together: 40 + 4096 + 128 = 4264 bytes.
    const unsigned long image = 40 + 32 * 32 * 4 + 32 * 4;
    put16(0), put16(1), put16(1);                                    // directory
    bytes += char(32), bytes += char(32), bytes += char(0), bytes += char(0);
    // The image starts right after the 6 bytes of the directory and the 16 of its one entry, at
    // 22.
    put16(1), put16(32), put32(image), put32(22);                     // entry
    // The height in the header counts the colour rows and the mask rows together, so a picture of
    // 32 rows says 64.
    put32(40), put32(32), put32(64), put16(1), put16(32), put32(0);   // header
    put32(32 * 32 * 4), put32(0), put32(0), put32(0), put32(0);
    for (int i = 0; i < 32 * 32; ++i) {
        // The bytes of a pixel go blue, green, red, then alpha. Alpha 0xFF makes it opaque.
        bytes += char(GetBValue(colour)), bytes += char(GetGValue(colour));
        bytes += char(GetRValue(colour)), bytes += char(0xFF);
    }
    // The mask has one bit a pixel, so a row of 32 takes 4 bytes, and a zero bit lets the colour
    // show.
    bytes.append(32 * 4, '\0'); // all opaque
    return bytes;
}

} // namespace

TEST_F(GuiSystemControl, IconLinkShowsTheChosenIcon)
{
    // At (20, 100) of the parent, which is (70, 150) on the screen, where the pixels are counted
    // below.
    HWND picture = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_ICON, 20, 100,
                                   32, 32, m_Parent.GetHandle(), nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, picture);
    TK::CFileLinkIco link;
    ASSERT_EQ(1, link.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), 0,
                             RECT{100, 112, 150, 16}, 4031));
    link.SetText(L"Icon");
    link.SetFilterExtention(L"Icon");
    link.SetStaticIcon(picture);
    const std::wstring icon = m_Folder.File(L"red.ico");
    ASSERT_TRUE(TKTest::WriteFileBytes(icon, IconFile(RGB(220, 0, 0))));
    const std::wstring notIcon = m_Folder.File(L"note.txt");
    ASSERT_TRUE(TKTest::WriteFileBytes(notIcon, "not an icon"));

    TKTest::CCommonDlgRecorder dialogs;
    dialogs.AnswerFile(notIcon);
    ClickLink();
    // The dialog accepted the file, but it holds no icon, so the picture is left as it was.
    EXPECT_EQ(0, SendMessageW(picture, STM_GETICON, 0, 0)) << "unchanged";

    dialogs.AnswerFile(icon);
    ClickLink();
    EXPECT_NE(0, SendMessageW(picture, STM_GETICON, 0, 0));
    // Draws the picture at once, background included, so the screenshot shows the new icon.
    RedrawWindow(picture, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    // The icon is solid red, 32 * 32 = 1024 pixels, of which up to 49 may be missing.
    EXPECT_GT(screen.Count(RECT{70, 150, 102, 182}, RGB(220, 0, 0), 4), 32 * 32 - 50);
    DestroyWindow(picture);
}

// Notification-area icon.

namespace {

// Keeps both parameters of each icon message in order of arrival: the icon's identifier and the
// mouse message.
class CTrayWnd : public TKTest::CRecordingWnd {
public:
    int OnNotifyTray(WPARAM wParam, LPARAM lParam) override
    {
        m_Tray.push_back({wParam, lParam});
        return 0;
    }
    std::vector<std::pair<WPARAM, LPARAM>> m_Tray;
};

// An icon the caller owns.
HICON OwnIcon()
{
    // LoadIconW gives a shared system icon, which must not be destroyed. The copy belongs to the
    // caller, so AddIcon may destroy it.
    return CopyIcon(LoadIconW(nullptr, IDI_APPLICATION));
}

bool IsIcon(HICON icon)
{
    // GetIconInfo fails for a handle that has been destroyed, and that is the test used here.
    ICONINFO info = {};
    if (!GetIconInfo(icon, &info))
        return false;
    // GetIconInfo makes two new bitmaps for the caller, which would leak with every check if they
    // were not deleted.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return true;
}

// Whether the shell knows the window's icon: only a known icon can be
// changed.
bool ShellHasIcon(HWND window, UINT id)
{
    NOTIFYICONDATAW data = {};
    data.cbSize = NOTIFYICONDATAW_V3_SIZE;
    data.hWnd = window;
    data.uID = id;
    // The window and the identifier together name the icon. The tip sent with the change is empty,
    // so asking also clears the tip the shell shows.
    data.uFlags = NIF_TIP;
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

// Under Wine without a tray manager the icons stand in a window of their
// own; the last icon window there is the one added last.
HWND WineTrayIcon()
{
    HWND tray = FindWindowW(L"__winex11_standalone_tray", nullptr);
    HWND icon = nullptr;
    // Without the tray window the loop does not run and the result is null, so a caller can simply
    // ask again later.
    for (HWND child = tray ? GetWindow(tray, GW_CHILD) : nullptr; child;
         child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child))
            icon = child;
    return icon;
}

} // namespace

TEST(GuiTray, AddsAndRemovesItsIcon)
{
    CTrayWnd wnd;
    ASSERT_TRUE(wnd.Open(50, 50, 200, 100));
    {
        TK::CTray tray(wnd.GetHandle(), 4018);
        EXPECT_EQ(wnd.GetHandle(), tray.hWnd);
        EXPECT_EQ(4018u, tray.uID);
        HICON icon = OwnIcon();
        ASSERT_TRUE(IsIcon(icon));
        const std::wstring longTip(200, L't');
        EXPECT_TRUE(tray.AddIcon(icon, longTip.c_str()));
        EXPECT_FALSE(IsIcon(icon)) << "the icon given is destroyed";
        // The tip's buffer holds 128 characters with the terminator, so the 200 given are cut to
        // 127.
        EXPECT_EQ(127u, wcslen(tray.szTip));
        EXPECT_EQ(TK::WM_NOTIFYTRAY, tray.uCallbackMessage);
        EXPECT_TRUE(ShellHasIcon(wnd.GetHandle(), 4018));

        // Adding it again fails, and still destroys the icon.
        HICON again = OwnIcon();
        // The shell already has an icon for this window and identifier, so it refuses a second
        // one.
        EXPECT_FALSE(tray.AddIcon(again, nullptr));
        EXPECT_FALSE(IsIcon(again));
        // A null tip empties the field, so the long tip from before does not linger.
        EXPECT_EQ(L'\0', tray.szTip[0]);

        const std::wstring longText(300, L'x');
        EXPECT_TRUE(tray.ShowBalloonTip(L"Tastiro", longText.c_str(), 1000, NIIF_INFO));
        // The balloon's text is cut as well: its buffer of 256 characters keeps 255 of the 300.
        EXPECT_EQ(255u, wcslen(tray.szInfo));
        EXPECT_STREQ(L"Tastiro", tray.szInfoTitle);

        EXPECT_TRUE(tray.DeleteIcon(4018));
        EXPECT_FALSE(ShellHasIcon(wnd.GetHandle(), 4018));
        // A balloon belongs to an icon, so it fails once the icon is deleted.
        EXPECT_FALSE(tray.ShowBalloonTip(nullptr, nullptr, 0, 0));
        // Added once more so that the destructor has an icon to delete. Without it the check after
        // the block would pass whatever the destructor did.
        EXPECT_TRUE(tray.AddIcon(OwnIcon(), L"Tastiro"));
    }
    EXPECT_FALSE(ShellHasIcon(wnd.GetHandle(), 4018)) << "its destructor deletes it";
}

TEST(GuiTray, IconClicksReachTheWindow)
{
    CTrayWnd wnd;
    ASSERT_TRUE(wnd.Open(300, 300, 200, 100));
    TK::CTray tray(wnd.GetHandle(), 4018);
    ASSERT_TRUE(tray.AddIcon(OwnIcon(), L"Tastiro"));
    if (!TKTest::IsRunningUnderWine())
        GTEST_SKIP() << "the icon's place is the shell's";
    HWND icon = nullptr;
    // The icon's window may appear some time after AddIcon returns, so the lambda looks again
    // until it finds one and keeps it.
    ASSERT_TRUE(TKTest::PumpUntil([&] { return (icon = WineTrayIcon()) != nullptr; }));
    const POINT at = TKTest::ScreenCentre(icon);
    TKTest::MouseClick(at.x, at.y);
    TKTest::MouseRightClick(at.x, at.y);
    // Looks for one mouse message among those of this icon, wherever it stands in the record.
    auto has = [&](LPARAM mouse) {
        for (const auto& message : wnd.m_Tray)
            if (message.first == 4018 && message.second == mouse)
                return true;
        return false;
    };
    // The release of the right button is the last event of the two clicks. Once it is in, the
    // earlier ones are expected to be there and are checked without waiting.
    EXPECT_TRUE(TKTest::PumpUntil([&] { return has(WM_RBUTTONUP); }));
    EXPECT_TRUE(has(WM_LBUTTONDOWN));
    EXPECT_TRUE(has(WM_LBUTTONUP));
    EXPECT_TRUE(has(WM_RBUTTONDOWN));
}
