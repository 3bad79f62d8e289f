// The window framework on real windows: binding from the first message to
// the last, the dispatch to the handlers, subclassed child controls,
// accelerators with real keys, tooltips and placement.
#include "tests/support/GuiTest.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Screenshot.h"
#include "tests/support/UnixCommand.h"
#include "tests/tkui/TestWindows.h"

#include "tkui/Wnd.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using TK::CWnd;
using TKTest::PumpMessages;
using TKTest::TestWindowClass;

namespace {

// One log for all windows of a test, so that the order across windows
// shows.
std::vector<std::string> g_Log;

// Entries are kept in call order and are found later by their exact text, so the wording built
// here and in Join must match what the tests look for.
void Log(const std::string& entry) { g_Log.push_back(entry); }

// Puts a space before each value: "Size" with {0, 300, 200} gives "Size 0 300 200". An empty list
// gives the name alone.
std::string Join(const char* name, std::initializer_list<long long> values)
{
    std::string text = name;
    for (long long v : values)
        text += " " + std::to_string(v);
    return text;
}

// Gives the position of the first exact match, or -1 if there is none. As -1 is less than any
// position, a test of order needs a separate check that the earlier entry exists.
int IndexOf(const std::string& entry)
{
    for (size_t i = 0; i < g_Log.size(); ++i)
        if (g_Log[i] == entry)
            return static_cast<int>(i);
    return -1;
}

// Logs handler calls as the window's name, the event and its values. The handlers with a result
// return fixed numbers (11 to 14), so that a test can see that the value SendMessageW gives back
// came from the right handler.
class CRecordingWnd : public CWnd {
public:
    explicit CRecordingWnd(const char* name = "w") : m_Name(name) {}

    LRESULT MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        // The check stands before the flag is set, so WM_NCDESTROY itself does not count as a late
        // message, but whatever follows it does.
        if (m_bNcDestroyed)
            m_bMessageAfterEnd = true;
        if (msg == WM_NCDESTROY)
            m_bNcDestroyed = true;
        return CWnd::MessageLoop(msg, wParam, lParam);
    }
    int OnNcCreate(CREATESTRUCTW* cs) override
    {
        // Looks at the binding from inside the handler: the handle must already be in the object
        // and the map must already lead back to it, before Create has returned.
        m_bBoundAtNcCreate = GetpWnd(m_hWnd) == this && m_hWnd != nullptr;
        Log(m_Name + " NcCreate");
        return m_nNcCreate;
    }
    int OnCreate(CREATESTRUCTW*) override
    {
        Log(m_Name + " Create");
        return m_nCreate;
    }
    void OnDestroy() override { Log(m_Name + " Destroy"); }
    int OnSize(UINT type, int w, int h) override { return Record("Size", {type, w, h}, 11); }
    void OnKeyDown(UINT vk, UINT repeat, UINT flags) override { Record("KeyDown", {vk, repeat, flags}); }
    void OnChar(UINT ch, UINT repeat, UINT flags) override { Record("Char", {ch, repeat, flags}); }
    void OnCommand(UINT code, UINT id, HWND) override { Record("Command", {code, id}); }
    void OnTimer(UINT_PTR id) override { Record("Timer", {static_cast<long long>(id)}); }
    int OnHScrool(UINT code, UINT pos, HWND) override { return Record("HScrool", {code, pos}, 12); }
    void OnMouseMove(UINT flags, int x, int y) override { Record("MouseMove", {flags, x, y}); }
    void OnLButtonDown(UINT flags, int x, int y) override { Record("LButtonDown", {flags, x, y}); }
    int OnSetFocus(HWND) override { return Record("SetFocus", {}, 13); }
    int OnNotifyTray(WPARAM w, LPARAM l) override { return Record("NotifyTray", {static_cast<long long>(w), l}); }
    int OnShowWindow(BOOL shown, UINT status) override { return Record("ShowWindow", {shown, status}, 14); }
    LRESULT OnNotify(WPARAM w, NMHDR* header) override
    {
        // Notification codes are unsigned, but the common controls' ones are negative numbers
        // wrapped around. The cast logs them as negative, and a test must build its text with the
        // same cast.
        Record("Notify", {static_cast<int>(header->code)});
        // The base class still handles the notification. The extra amount is 0 unless a test sets
        // it, so the base's result normally passes through unchanged.
        return CWnd::OnNotify(w, header) + m_nNotifyResult;
    }

    std::string m_Name;
    // Answer to WM_NCCREATE: 0 makes Windows give up the creation, before WM_CREATE is sent.
    int m_nNcCreate = 1;
    // Answer to WM_CREATE: 0 goes on, -1 makes Windows destroy the window and fail the creation.
    int m_nCreate = 0;
    LRESULT m_nNotifyResult = 0;
    bool m_bBoundAtNcCreate = false;
    bool m_bNcDestroyed = false;
    bool m_bMessageAfterEnd = false;

private:
    int Record(const char* what, std::initializer_list<long long> values, int result = 0)
    {
        Log(m_Name + " " + Join(what, values));
        return result;
    }
};

// The default style has no frame, so the client area is as large as the window and starts at its
// corner; tests that count pixels rely on this. Messages left in the queue by the creation are
// handled before it returns, whether or not it succeeded.
bool OpenTopLevel(CWnd& wnd, int x, int y, int width, int height, DWORD style = WS_POPUP | WS_VISIBLE)
{
    const int made = wnd.Create(0, TestWindowClass(), L"Test", style, x, y, width, height, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
    PumpMessages();
    return made == 1;
}

class GuiWnd : public testing::Test {
protected:
    // The log is global and outlives each test, so entries of the test before must go first.
    void SetUp() override { g_Log.clear(); }
};

} // namespace

TEST_F(GuiWnd, TopLevelWindowIsBoundFromItsFirstMessageToItsLast)
{
    CRecordingWnd wnd;
    ASSERT_TRUE(OpenTopLevel(wnd, 10, 10, 200, 100));
    // The handle is copied because the object's own is null after DestroyWindow, while the map
    // still has to be asked about the old value.
    HWND hwnd = wnd.GetHandle();
    ASSERT_NE(nullptr, hwnd);
    EXPECT_TRUE(wnd.m_bBoundAtNcCreate);
    EXPECT_EQ(&wnd, CWnd::GetpWnd(hwnd));
    EXPECT_LT(IndexOf("w NcCreate"), IndexOf("w Create"));
    EXPECT_EQ(nullptr, TK::CMapWnd::GetpFirstWnd());

    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(nullptr, wnd.GetHandle());
    EXPECT_EQ(nullptr, CWnd::GetpWnd(hwnd));
    EXPECT_TRUE(wnd.m_bNcDestroyed);
    EXPECT_FALSE(wnd.m_bMessageAfterEnd);
    EXPECT_EQ(1, std::count(g_Log.begin(), g_Log.end(), "w Destroy"));
    EXPECT_TRUE(wnd.DestroyWindow()) << "nothing left to destroy";
}

TEST_F(GuiWnd, RefusedCreationFailsCreate)
{
    CRecordingWnd refusesNc;
    refusesNc.m_nNcCreate = 0;
    EXPECT_FALSE(OpenTopLevel(refusesNc, 10, 10, 100, 100));
    EXPECT_EQ(nullptr, refusesNc.GetHandle());
    // Must be checked before the second window opens: that one has the same name "w" and logs its
    // own Create.
    EXPECT_EQ(-1, IndexOf("w Create"));

    CRecordingWnd refuses;
    refuses.m_nCreate = -1;
    EXPECT_FALSE(OpenTopLevel(refuses, 10, 10, 100, 100));
    EXPECT_EQ(nullptr, refuses.GetHandle());
    // The pending slot does not stay with a window that never came.
    EXPECT_EQ(nullptr, TK::CMapWnd::GetpFirstWnd());
}

TEST_F(GuiWnd, ChildControlSeesTheClickAfterTheObjectsHandlers)
{
    CRecordingWnd parent("parent"), child("child");
    ASSERT_TRUE(OpenTopLevel(parent, 100, 100, 300, 200));
    // SS_NOTIFY is needed for the static control to take mouse clicks and report them to its
    // parent. The menu argument is the control's id, the 7 in the logged command.
    ASSERT_EQ(1, child.Create(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOTIFY, 20, 20, 100,
                              50, parent.GetHandle(), reinterpret_cast<HMENU>(7),
                              GetModuleHandleW(nullptr), nullptr));
    EXPECT_EQ(&child, CWnd::GetpWnd(child.GetHandle()));
    // The window class is the system's, so finding this procedure on the handle shows that the
    // control was subclassed.
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&CWnd::WndProc),
              GetWindowLongPtrW(child.GetHandle(), GWLP_WNDPROC));
    PumpMessages();
    g_Log.clear();

    RECT window;
    GetWindowRect(child.GetHandle(), &window);
    // The child has no border, so 30 and 15 from its window corner are also the client coordinates
    // expected in the log.
    ASSERT_TRUE(TKTest::MouseClick(window.left + 30, window.top + 15));
    ASSERT_TRUE(TKTest::PumpUntil([] { return IndexOf("parent Command 0 7") >= 0; }));
    // The object's handler first (client coordinates), then the static
    // control's own procedure, which tells its parent (STN_CLICKED).
    const int down = IndexOf(Join("child LButtonDown", {MK_LBUTTON, 30, 15}));
    // Without this check a missing entry, -1, would pass the comparison of order below.
    ASSERT_GE(down, 0);
    EXPECT_LT(down, IndexOf("parent Command 0 7"));
}

TEST_F(GuiWnd, MessagesReachTheirHandlersWithTheirParametersSplit)
{
    CRecordingWnd wnd;
    ASSERT_TRUE(OpenTopLevel(wnd, 10, 10, 200, 100));
    HWND hwnd = wnd.GetHandle();
    // Each message is paired with its exact log text. For WM_KEYDOWN, 0x001E0001 splits into the
    // repeat count 1 (low word) and the flags 0x1E, 30 (high word). For WM_COMMAND, the low word 7
    // is the id and the high word 1 the code, logged code first.
    struct {
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        std::string logged;
        LRESULT result; // -1: the default procedure's
    } const cases[] = {
        {WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200), "w Size 0 300 200", 11},
        {WM_KEYDOWN, 'A', 0x001E0001, "w KeyDown 65 1 30", -1},
        {WM_CHAR, 'a', 0x001E0003, "w Char 97 3 30", -1},
        {WM_COMMAND, MAKEWPARAM(7, 1), 0, "w Command 1 7", 0},
        {WM_TIMER, 5, 0, "w Timer 5", 0},
        {WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 40), 0, "w HScrool 4 40", 12},
        // Packed coordinates are unsigned: -1 reads as 65535.
        {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-1, 5), "w MouseMove 1 65535 5", -1},
        {WM_SETFOCUS, 0, 0, "w SetFocus", 13},
        {TK::WM_NOTIFYTRAY, 3, WM_LBUTTONUP, "w NotifyTray 3 514", -1},
        {WM_SHOWWINDOW, TRUE, SW_PARENTOPENING, "w ShowWindow 1 3", 14},
    };
    for (const auto& c : cases) {
        g_Log.clear();
        const LRESULT result = SendMessageW(hwnd, c.msg, c.wParam, c.lParam);
        EXPECT_EQ(1, std::count(g_Log.begin(), g_Log.end(), c.logged)) << c.logged;
        if (c.result != -1) {
            EXPECT_EQ(c.result, result) << c.logged;
        }
    }
    EXPECT_EQ(1, SendMessageW(hwnd, WM_HELP, 0, 0)) << "OnHelp's default";
    // The point is in screen coordinates; (50, 50) lies inside the window, which spans 10 to 210
    // across and 10 to 110 down.
    EXPECT_EQ(HTCLIENT, SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(50, 50)));
    // What no handler takes goes on to the default procedure.
    EXPECT_TRUE(SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Title")));
    wchar_t title[16] = {};
    GetWindowTextW(hwnd, title, 16);
    EXPECT_STREQ(L"Title", title);
}

namespace {

class CFilledWnd : public CWnd {
public:
    void Draw(HDC dc) override
    {
        ++m_nDraws;
        RECT client;
        GetClientRect(&client);
        HBRUSH brush = CreateSolidBrush(RGB(20, 160, 220));
        FillRect(dc, &client, brush);
        DeleteObject(brush);
    }
    // A nonzero result tells Windows that the background is done, so Draw alone decides the colour
    // of every pixel.
    int OnEraseBkgnd(HDC) override { return 1; }
    int m_nDraws = 0;
};

} // namespace

TEST_F(GuiWnd, PaintCycleShowsWhatDrawDraws)
{
    CFilledWnd wnd;
    ASSERT_TRUE(OpenTopLevel(wnd, 300, 300, 120, 80));
    wnd.Invalidate(FALSE);
    // Has the paint message sent at once instead of waiting for the queue to run empty, so Draw
    // has run before the count is checked.
    wnd.UpdateWindow();
    EXPECT_GE(wnd.m_nDraws, 1);
    TKTest::CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    EXPECT_EQ(120 * 80, screen.Count(RECT{300, 300, 420, 380}, RGB(20, 160, 220), 2));
}

TEST_F(GuiWnd, AcceleratorsTranslateRealKeys)
{
    if (!TKTest::IsRunningUnderWine())
        GTEST_SKIP() << "X key events exist only under Wine";
    CRecordingWnd wnd;
    ASSERT_TRUE(OpenTopLevel(wnd, 50, 50, 200, 100));
    MSG probe = {};
    EXPECT_EQ(0, wnd.TranslateAcceleratorW(&probe)) << "no table yet";
    ACCEL table[] = {{FCONTROL | FVIRTKEY, 'S', 42}, {FVIRTKEY, VK_F12, 43}};
    ASSERT_EQ(1, wnd.CreateAccelerators(table, 2));
    // The keys are sent to the X window behind the handle, so it has to exist first.
    ASSERT_TRUE(TKTest::PumpUntil([&] { return TKTest::GetXWindow(wnd.GetHandle()) != 0; }));
    g_Log.clear();
    ASSERT_TRUE(TKTest::SendXKeys(wnd.GetHandle(), {"ctrl+s", "F12"}));
    // The program's loop: accelerators first, then the usual dispatch.
    const DWORD start = GetTickCount();
    // F12 is sent last, so its command ends the wait; the time limit of 5 seconds keeps a lost key
    // from hanging the test.
    while (IndexOf("w Command 1 43") < 0 && GetTickCount() - start < 5000) {
        MSG msg;
        // A message that the accelerators took must not be dispatched as well, or the key would
        // also arrive as an ordinary key press.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            if (!wnd.TranslateAcceleratorW(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        // Sleeps until input comes, but for 10 ms at most, so that the time limit is looked at
        // again.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    EXPECT_GE(IndexOf("w Command 1 42"), 0);
    EXPECT_GE(IndexOf("w Command 1 43"), 0);
    EXPECT_TRUE(wnd.DestroyAccelerators());
    EXPECT_EQ(0, wnd.TranslateAcceleratorW(&probe));
}

TEST_F(GuiWnd, ToolTipCoversTheToolsClientArea)
{
    CWnd parent, tool;
    ASSERT_TRUE(OpenTopLevel(parent, 10, 10, 300, 200));
    ASSERT_EQ(1, tool.Create(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 20, 80, 30,
                             parent.GetHandle(), nullptr, GetModuleHandleW(nullptr), nullptr));
    EXPECT_EQ(0, parent.AddToolTip(tool.GetHandle(), L"Tip")) << "no tooltip window yet";
    ASSERT_EQ(1, parent.CreateToolTips(GetModuleHandleW(nullptr)));
    EXPECT_EQ(0, parent.AddToolTip(nullptr, L"Tip"));
    EXPECT_EQ(0, parent.AddToolTip(tool.GetHandle(), nullptr));
    EXPECT_NE(0, parent.AddToolTip(tool.GetHandle(), L"Tip"));

    HWND tips = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
    // Other tooltip windows may exist on the desktop, so the search goes on from each one found
    // until the owner is the parent.
    while (tips && GetWindow(tips, GW_OWNER) != parent.GetHandle())
        tips = FindWindowExW(nullptr, tips, TOOLTIPS_CLASSW, nullptr);
    ASSERT_NE(nullptr, tips);
    EXPECT_TRUE(GetWindowLongPtrW(tips, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_TRUE(GetWindowLongPtrW(tips, GWL_STYLE) & TTS_ALWAYSTIP);
    // Exactly one tool: the calls refused above have left nothing behind.
    ASSERT_EQ(1, SendMessageW(tips, TTM_GETTOOLCOUNT, 0, 0));
    wchar_t text[32] = {};
    TTTOOLINFOW info = {};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    // The control copies the tool's text into this buffer, so it must be set before the query.
    info.lpszText = text;
    ASSERT_TRUE(SendMessageW(tips, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_STREQ(L"Tip", text);
    EXPECT_EQ(tool.GetHandle(), info.hwnd);
    EXPECT_TRUE(info.uFlags & TTF_SUBCLASS);
    // The rectangle is in the tool's own client coordinates, so it starts at (0, 0) and not at the
    // tool's place (10, 20) in the parent.
    EXPECT_EQ(TK::CRect(0, 0, 80, 30), TK::CRect(info.rect));
    EXPECT_TRUE(parent.DestroyToolTips());
    EXPECT_FALSE(IsWindow(tips));
}

TEST_F(GuiWnd, MovingKeepsTheClientSizeOrOffsetsTheWindow)
{
    CWnd wnd;
    ASSERT_TRUE(OpenTopLevel(wnd, 40, 50, 300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    RECT client;
    wnd.GetClientRect(&client);
    ASSERT_LT(client.right, 300) << "a frame makes the client smaller";

    EXPECT_TRUE(wnd.MoveWindow(70, 80, FALSE));
    RECT window;
    wnd.GetWindowRect(&window);
    // The whole window, frame included, now has the size that the client area had before the move;
    // that is why the client size was read first.
    EXPECT_EQ(TK::CRect(70, 80, 70 + client.right, 80 + client.bottom), TK::CRect(window));

    EXPECT_TRUE(wnd.OffSetWindow(10, -20, FALSE));
    RECT moved;
    wnd.GetWindowRect(&moved);
    // The offset is added to the last position, 70 + 10 and 80 - 20, and the size stays.
    EXPECT_EQ(TK::CRect(80, 60, 80 + client.right, 60 + client.bottom), TK::CRect(moved));

    POINT corner = {0, 0};
    wnd.ClientToScreen(&corner);
    RECT box = {0, 0, 5, 5};
    wnd.ClientToScreen(&box);
    EXPECT_EQ(TK::CRect(corner.x, corner.y, corner.x + 5, corner.y + 5), TK::CRect(box));
    wnd.ScreenToClient(&box);
    EXPECT_EQ(TK::CRect(0, 0, 5, 5), TK::CRect(box));
}

TEST_F(GuiWnd, DestroyingTheObjectDestroysItsWindowAndForgetsIt)
{
    // On the heap, so that the destructor runs at a chosen point and the copied handle can be
    // examined afterwards.
    auto* wnd = new CRecordingWnd;
    ASSERT_TRUE(OpenTopLevel(*wnd, 10, 10, 100, 100));
    HWND hwnd = wnd->GetHandle();
    ASSERT_EQ(1, wnd->CreateToolTips(GetModuleHandleW(nullptr)));
    delete wnd;
    PumpMessages();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(nullptr, TK::CMapWnd::Lookup(hwnd));
}

TEST_F(GuiWnd, NotificationsReachTheObjectOfTheirSender)
{
    InitCommonControls();
    CRecordingWnd parent("parent"), treeObject("tree");
    ASSERT_TRUE(OpenTopLevel(parent, 10, 10, 300, 200));
    // A control that is not subclassed, only mapped to its object.
    HWND tree = CreateWindowExW(0, WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 150,
                                parent.GetHandle(), reinterpret_cast<HMENU>(5),
                                GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(nullptr, tree);
    TK::CMapWnd::AddToMap(&treeObject, tree);
    TVINSERTSTRUCTW insert = {};
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<wchar_t*>(L"Item");
    auto item = reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    g_Log.clear();
    // Selecting the item makes the tree send its notification to the parent before this call
    // returns, so the log can be read without pumping messages.
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    const std::string code = std::to_string(static_cast<int>(TVN_SELCHANGEDW));
    EXPECT_GE(IndexOf("parent Notify " + code), 0);
    EXPECT_GE(IndexOf("tree Notify " + code), 0);
    // The sender's object answers for the parent.
    treeObject.m_nNotifyResult = 7;
    NMHDR click = {tree, 5, static_cast<UINT>(NM_CLICK)};
    // The parent adds 0 of its own, so the 7 can only come from the tree's object.
    EXPECT_EQ(7, SendMessageW(parent.GetHandle(), WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&click)));
    // The map holds a pointer to a local object, and Windows may reuse handle values, so the entry
    // must not outlive this test.
    TK::CMapWnd::RemoveFromMap(tree);
    DestroyWindow(tree);
}
