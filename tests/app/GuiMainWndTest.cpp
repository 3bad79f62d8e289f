// The main window inside the whole start-up and message loop, in this
// process: keys go through the loop's filter and accelerators as they do in
// the program.
#include "tests/app/AppChecks.h"
#include "tests/app/MainSkin.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/UserFixtures.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/GuiTest.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TestText.h"

#include "app/core/MainWnd.h"
#include "app/core/TastiroApp.h"
#include "app/core/TastiroDoc.h"

#include "tktutor/model/Layout.h"
#include "tkui/Skin.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace {

// A client rectangle has its origin at (0, 0), so its right and bottom are the width and height
// themselves.
TK::CSize ClientSize(CMainWnd& window)
{
    RECT client = {};
    window.GetClientRect(&client);
    return TK::CSize(client.right, client.bottom);
}

// IsWindowVisible also looks at the parents, so every element counts as hidden while the main
// window is. An id without a skin, or a skin without a window, gives false instead of a crash.
bool Visible(CMainWnd& window, int id)
{
    TK::CSkin* skin = window.GetSkinByID(id);
    return skin && skin->GetHandle() && IsWindowVisible(skin->GetHandle());
}

// Gives 1 or 0 for the check state and -1 for an id the skin lacks, so that a missing button fails
// a comparison with either state.
int Checked(CMainWnd& window, int id)
{
    TK::CSkin* skin = window.GetSkinByID(id);
    return skin ? (skin->GetCheck() ? 1 : 0) : -1;
}

// Returns once the running slide has ended; a slide that does not end is a test failure, not a
// hang. The second, short pump lets the loop handle what the end of the slide left in the queue
// before sizes and visibility are read.
void WaitForSlide(CMainWnd& window)
{
    EXPECT_TRUE(TKTest::PumpProgram(5000, [&] { return !window.IsPanelSliding(); }));
    TKTest::PumpProgram(30);
}

// Counts one message of one window of this thread while it lives: taken
// from the queue or sent (paints by UpdateWindow).
class CMessageCounter {
public:
    // Hook procedures get no pointer to an object, so the window, the message and the count are
    // static. Only one counter may live at a time: a second one would reset the count and take
    // over the window of the first.
    explicit CMessageCounter(HWND window, UINT message = WM_PAINT)
    {
        s_hWindow = window;
        s_nMessage = message;
        s_nCount = 0;
        const DWORD thread = GetCurrentThreadId();
        // Two hooks are needed because neither sees everything: a sent message never passes
        // through the queue, and a queued one does not reach the sent-message hook when it is
        // dispatched. So no message is counted twice. The statics are set first, as the hooks read
        // them from their first call on.
        m_hSent = SetWindowsHookExW(WH_CALLWNDPROC, Sent, nullptr, thread);
        m_hQueued = SetWindowsHookExW(WH_GETMESSAGE, Queued, nullptr, thread);
    }
    ~CMessageCounter()
    {
        UnhookWindowsHookEx(m_hSent);
        UnhookWindowsHookEx(m_hQueued);
    }
    CMessageCounter(const CMessageCounter&) = delete;
    CMessageCounter& operator=(const CMessageCounter&) = delete;

    // SetWindowsHookExW gives null on failure. A test that expects a count of 0 has to ask this
    // first, or it would pass with no hook in place.
    bool Hooked() const { return m_hSent && m_hQueued; }
    int Count() const { return s_nCount; }

private:
    static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && call->hwnd == s_hWindow && call->message == s_nMessage)
            ++s_nCount;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK Queued(int code, WPARAM wParam, LPARAM lParam)
    {
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        // A message that is only peeked at stays in the queue and comes by again; counting it at
        // its removal alone keeps it at one.
        if (code == HC_ACTION && wParam == PM_REMOVE && msg->hwnd == s_hWindow &&
            msg->message == s_nMessage)
            ++s_nCount;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static HWND s_hWindow;
    static UINT s_nMessage;
    static int s_nCount;
    HHOOK m_hSent;
    HHOOK m_hQueued;
};

HWND CMessageCounter::s_hWindow;
UINT CMessageCounter::s_nMessage;
int CMessageCounter::s_nCount;

// The folders belong to the fixture and not to a run, so two calls of Run in one test see the same
// files: the second start reads what the first one saved. The skin, the scene and the lesson are
// written in the constructor, before any program starts.
class GuiMainWnd : public testing::Test {
protected:
    GuiMainWnd()
    {
        TKTest::WriteMainSkin(m_Folders.Program(), L"Default");
        TKTest::WriteScene(m_Folders.Program());
        TKTest::WriteLesson(m_Folders.Program(), "01e03003901e030"); // "ab ab"
    }

    // The whole program with `steps` run once its window is up; they end
    // it (F12). The exit code.
    int Run(std::function<void(CMainWnd&)> steps)
    {
        return TKTest::RunProgram(std::move(steps));
    }

    // The Guest user as the program left it.
    void LoadGuest(CTastiroDoc& doc)
    {
        // ASSERT_EQ needs a function returning void, which is why the document comes in by
        // reference. A failure here leaves only this helper; the caller goes on with the document
        // as it is.
        ASSERT_EQ(1, doc.Load(m_Folders.UserFile(L"Guest.sta").c_str(),
                              m_Folders.UserFile(L"Guest.opt").c_str(),
                              m_Folders.UserFile(L"Guest.pla").c_str()));
    }

    TKTest::CLayoutSimulator m_Layouts;
    TKTest::CAppFolders m_Folders;
};

} // namespace

TEST_F(GuiMainWnd, AFirstStartSlidesThePanelOutAndTheEndSavesUserAndSettings)
{
    // Filled in while the program runs and compared after it, when the window no longer exists.
    TK::CSize shown;
    TK::CPoint position;
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        WaitForSlide(window);
        EXPECT_EQ(1, Checked(window, 607));
        EXPECT_TRUE(Visible(window, 304));
        EXPECT_TRUE(Visible(window, 303));
        EXPECT_EQ(CMainWnd::MODE_LESSON, window.GetViewMode());
        shown = ClientSize(window);
        RECT rect = {};
        window.GetWindowRect(&rect);
        position = TK::CPoint(rect.left, rect.top);
        TKTest::PressKeys(window, {VK_F12});
    }));
    // The default placement, with the panel out.
    EXPECT_EQ(TK::CSize(657, 325 + CMainWnd::PANEL_SLIDE), shown);
    EXPECT_EQ(TK::CPoint(200, 200), position);

    // Read only after Run has returned, so these are the values the program wrote at its end and
    // not a state in memory.
    TK::CIniTable ini;
    ASSERT_EQ(1, ini.Load(m_Folders.IniFile().c_str()));
    EXPECT_STREQ(L"0", ini.GetW("ShowWizard"));
    EXPECT_STREQ(L"Guest", ini.GetW("User"));
    CTastiroDoc doc;
    LoadGuest(doc);
    EXPECT_EQ(1, doc.GetWinPos()->m_nShowKeyboard);
    // The size is saved with the panel's height included, matching the panel flag of 1 saved
    // beside it.
    EXPECT_EQ(shown, doc.GetWinPos()->m_ClientSize);
}

TEST_F(GuiMainWnd, FunctionKeysSwitchModesAndButtonsShowTheMode)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        WaitForSlide(window);
        // The typing view is up at the start, so F2 comes last: each row then really changes the
        // mode, and the last one proves the way back.
        const struct {
            UINT vk;
            int mode;
            bool typing, graph, tree;
        } cases[] = {
            {VK_F3, 601, false, true, false},
            {VK_F4, 602, false, false, true},
            {VK_F2, 600, true, false, false},
        };
        for (const auto& c : cases) {
            TKTest::PressKeys(window, {c.vk});
            EXPECT_EQ(c.mode, window.GetViewMode());
            EXPECT_EQ(c.typing, Visible(window, 303)) << c.mode;
            EXPECT_EQ(c.graph, Visible(window, 305) && Visible(window, 306)) << c.mode;
            EXPECT_EQ(c.tree, Visible(window, 301) && Visible(window, 302)) << c.mode;
            // Exactly one of the three buttons may be checked. After F3 that means 0 for 600, 1
            // for 601 and 0 for 602.
            for (int button : {600, 601, 602})
                EXPECT_EQ(button == c.mode ? 1 : 0, Checked(window, button)) << c.mode;
        }
        // The buttons send the same commands.
        SendMessageW(window.GetHandle(), WM_COMMAND, 601, 0);
        // SendMessageW returns after the command is handled, so the mode can be read without
        // pumping.
        EXPECT_EQ(601, window.GetViewMode());
        TKTest::PressKeys(window, {VK_F12});
    }));
}

TEST_F(GuiMainWnd, F9SlidesThePanelOnceWhileItMovesAndThePlacementKeepsIt)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        WaitForSlide(window);
        // Measured with the panel out, as the base for the expected size after the slide.
        const TK::CSize out = ClientSize(window);
        // The second is handled while the panel moves: ignored.
        TKTest::PressKeys(window, {VK_F9, VK_F9});
        WaitForSlide(window);
        EXPECT_EQ(0, Checked(window, 607));
        EXPECT_FALSE(Visible(window, 304));
        // Only the height changes, and by one PANEL_SLIDE. Had the second F9 been kept for later,
        // the panel would be out again here.
        EXPECT_EQ(TK::CSize(out.cx, out.cy - CMainWnd::PANEL_SLIDE), ClientSize(window));
        EXPECT_EQ(0, window.GetpDoc()->GetWinPos()->m_nShowKeyboard);
        // The smaller window tracks from a smaller height.
        MINMAXINFO info = {};
        // The structure starts at zero, so the limits checked below can only come from the
        // window's own handler.
        SendMessageW(window.GetHandle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        EXPECT_EQ(600, info.ptMinTrackSize.x);
        EXPECT_EQ(265, info.ptMinTrackSize.y);
        EXPECT_EQ(1850, info.ptMaxTrackSize.x);
        EXPECT_EQ(1500, info.ptMaxTrackSize.y);
        TKTest::PressKeys(window, {VK_F12});
    }));
    CTastiroDoc doc;
    LoadGuest(doc);
    EXPECT_EQ(0, doc.GetWinPos()->m_nShowKeyboard);
    // The default height is 325 + PANEL_SLIDE with the panel out; sliding it in takes PANEL_SLIDE
    // off again and leaves 325.
    EXPECT_EQ(TK::CSize(657, 325), doc.GetWinPos()->m_ClientSize);
}

TEST_F(GuiMainWnd, EscHidesInTheTrayAndAClickOnTheIconBringsItBack)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        WaitForSlide(window);
        TKTest::PressKeys(window, {VK_ESCAPE});
        EXPECT_FALSE(window.IsWindowVisible());
        // A tray message carries the icon's id in wParam and the mouse message in lParam, so this
        // is a left click on the icon.
        SendMessageW(window.GetHandle(), TK::WM_NOTIFYTRAY, CMainWnd::TRAY_ICON, WM_LBUTTONDOWN);
        EXPECT_TRUE(window.IsWindowVisible());
        // The tray menu's "Exit".
        SendMessageW(window.GetHandle(), WM_COMMAND, 604, 0);
        // The command is sent directly, not through PressKeys, so the loop gets a moment here for
        // whatever it left in the queue.
        TKTest::PumpProgram(30);
    }));
}

TEST_F(GuiMainWnd, ASecondStartComesBackWhereTheWindowWas)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        WaitForSlide(window);
        // Panel and position are both moved away from their defaults, so the second start can only
        // match by reading the saved placement.
        TKTest::PressKeys(window, {VK_F9});
        WaitForSlide(window);
        // SWP_NOSIZE makes the call ignore the two zeros given as size; only the position changes,
        // to (40, 30).
        SetWindowPos(window.GetHandle(), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        TKTest::PressKeys(window, {VK_F12});
    }));
    TK::CSize size;
    TK::CPoint position;
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        // WaitForSlide would wait for a wrongly started slide to end and so hide it. A short pump
        // gives such a slide time to begin, and the next line would catch it.
        TKTest::PumpProgram(50);
        EXPECT_FALSE(window.IsPanelSliding()); // not a first start
        EXPECT_EQ(0, Checked(window, 607));
        size = ClientSize(window);
        RECT rect = {};
        window.GetWindowRect(&rect);
        position = TK::CPoint(rect.left, rect.top);
        TKTest::PressKeys(window, {VK_F12});
    }));
    EXPECT_EQ(TK::CSize(657, 325), size);
    EXPECT_EQ(TK::CPoint(40, 30), position);
}

TEST_F(GuiMainWnd, TheTypingViewDrawsNothingWhilePausedAndOnlyWhatChangesWhileTyping)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        WaitForSlide(window);
        HWND view = window.GetSkinByID(303)->GetHandle();
        // The quiet checks below mean something only in a paused lesson that has a letter to type.
        ASSERT_EQ(1, window.GetPause());
        ASSERT_NE(nullptr, window.GetpDoc()->GetCurrentLetter());
        {
            // Not even a timer wakes the program.
            CMessageCounter paints(view);
            ASSERT_TRUE(paints.Hooked());
            TKTest::PumpProgram(400);
            EXPECT_EQ(0, paints.Count());
        }
        {
            // The paint counter's block has ended by now, as two counters cannot share the static
            // count.
            CMessageCounter ticks(window.GetHandle(), WM_TIMER);
            TKTest::PumpProgram(200);
            EXPECT_EQ(0, ticks.Count());
        }
        // The first key ends the pause; then a correct and a wrong key.
        TKTest::PressKeys(window, {'X'});
        ASSERT_EQ(0, window.GetPause());
        // Lets the frames caused by leaving the pause be drawn before the counter starts, so that
        // they are not taken for frames of the next two keys.
        TKTest::PumpProgram(50);
        CMessageCounter paints(view);
        TKTest::PressKeys(window, {'A', 'Q'});
        const int keyFrames = paints.Count();
        // At least one frame for each of the two keys. There is no exact number, because the clock
        // may add a frame in between.
        EXPECT_GE(keyFrames, 2);
        // The lesson is "ab ab": 'X' only ended the pause, 'A' moved the index from 0 to 1, and
        // 'Q' in place of 'b' left it at 1 and counted one bad character.
        EXPECT_EQ(1u, window.GetpDoc()->GetLetterIndex());
        EXPECT_EQ(1u, window.GetpDoc()->GetCurBadChar());
        // Without a scene, only the clock moves on: at most one new second
        // in the next 600 ms, and the keys' frames are not drawn again.
        TKTest::PumpProgram(600);
        EXPECT_LE(paints.Count() - keyFrames, 1);
        TKTest::PressKeys(window, {VK_F12});
    }));
}

TEST_F(GuiMainWnd, AMovingSceneIsDrawnAtMostOnceEveryTwoDisplayRefreshes)
{
    const std::wstring scene = m_Folders.Program() + L"\\Data\\0110.wrd";
    // The last argument, FALSE, lets the copy replace a file of that name already in the folder.
    ASSERT_TRUE(CopyFileW((TKTest::GetProgramFolder() + L"Data\\0110.wrd").c_str(), scene.c_str(),
                          FALSE));
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        WaitForSlide(window);
        TKTest::PressKeys(window, {'X'});
        CMessageCounter paints(window.GetSkinByID(303)->GetHandle());
        // The pump may take longer than the 500 ms asked for, so the limit below is worked out
        // from the time really spent.
        const DWORD start = GetTickCount();
        TKTest::PumpProgram(500);
        const DWORD elapsed = GetTickCount() - start;
        EXPECT_GE(paints.Count(), 3) << "the scene moves";
        // One frame for every 32 ms, plus two for the partly covered ends of the interval: 500 ms
        // allows 500 / 32 + 2 = 17 paints.
        EXPECT_LE(paints.Count(), static_cast<int>(elapsed / 32 + 2));
        TKTest::PressKeys(window, {VK_F12});
    }));
}

namespace {

struct FindTips {
    HWND owner;
    HWND found;
};

// Returns TRUE throughout, so the enumeration visits all windows and the last match stays in
// `found`. Tooltip windows of other owners in the thread are passed over.
BOOL CALLBACK FindTipWindow(HWND hwnd, LPARAM param)
{
    FindTips* find = reinterpret_cast<FindTips*>(param);
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    if (std::wstring(name) == TOOLTIPS_CLASSW && GetWindow(hwnd, GW_OWNER) == find->owner)
        find->found = hwnd;
    return TRUE;
}

// The tip of element `id` in the main window's tooltips, or "(none)".
std::wstring TipText(CMainWnd& window, int id)
{
    FindTips find = {window.GetHandle(), nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindTipWindow, reinterpret_cast<LPARAM>(&find));
    TK::CSkin* skin = window.GetSkinByID(id);
    if (!find.found || !skin)
        return L"(none)";
    wchar_t text[128] = L"(none)";
    TTTOOLINFOW info = {};
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    // A tool is identified by its window and its uId together. The uId stays 0 here, so this asks
    // for tool 0 of the element's own window.
    info.hwnd = skin->GetHandle();
    info.lpszText = text;
    // wParam is the room in characters and has to agree with the size of `text`.
    SendMessageW(find.found, TTM_GETTEXTW, 128, reinterpret_cast<LPARAM>(&info));
    return text;
}

} // namespace

TEST_F(GuiMainWnd, ButtonsAndBarsTipTheirCommandsWithTheirShortcuts)
{
    const std::wstring languages = m_Folders.Program() + L"\\Language";
    // The result is not checked, since the folder may exist already; if it could not be made,
    // writing the file below fails the test.
    CreateDirectoryW(languages.c_str(), nullptr);
    ASSERT_TRUE(TKTest::WriteFileBytes(languages + L"\\English.ini",
                                       "[Tips]\r\nTipLesson = Lessons\r\nTipClose = Close\r\n"
                                       "TipLessonLength = Typed\r\nTipToTray = Hide\r\n"));
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        // A tip is the text of the language file, then a comma and the shortcut. Element 550 has
        // no shortcut and shows the bare text.
        const struct {
            int id;
            const wchar_t* tip;
        } cases[] = {
            {600, L"Lessons, F2"},
            {550, L"Typed"},
            {604, L"Close, F12"},
            {606, L"Hide, Esc"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(c.tip, TipText(window, c.id)) << c.id;
        TKTest::PressKeys(window, {VK_F12});
    }));
}

TEST_F(GuiMainWnd, ALayoutChangeFollowsOnlyToALayoutTheUserTrains)
{
    // Both layouts are installed before the program starts, so that its list of layouts has them.
    m_Layouts.Install(L"00000407");
    m_Layouts.Install(L"0000040C");
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        CTastiroDoc* doc = window.GetpDoc();
        TK::CListLayout& layouts = doc->GetOptions()->m_Layouts;
        TK::CLayout* french = nullptr;
        for (int i = 0; i < layouts.GetCount(); ++i)
            if (std::wstring(layouts.Get(i)->GetKLID()) == L"0000040C")
                french = layouts.Get(i);
        ASSERT_NE(nullptr, french);
        // `french` points into the live options, so the window sees at once that the user no
        // longer trains this layout.
        french->SetEnable(0);
        // The order matters: the first row must run while 00000409 is still the current layout, to
        // show that it stays. The other two switch away and back.
        const struct {
            const wchar_t* active;
            const wchar_t* klid; // of the options afterwards
        } cases[] = {
            {L"0000040C", L"00000409"}, // not trained: nothing changes
            {L"00000407", L"00000407"},
            {L"00000409", L"00000409"},
        };
        for (const auto& c : cases) {
            ASSERT_TRUE(m_Layouts.Activate(c.active));
            // lParam carries the handle of the new layout, as Windows sends it after a switch.
            SendMessageW(window.GetHandle(), WM_INPUTLANGCHANGE, 0,
                         reinterpret_cast<LPARAM>(m_Layouts.Handle(c.active)));
            EXPECT_STREQ(c.klid, doc->GetOptions()->m_KLID.GetW()) << TKTest::Narrow(c.active);
            EXPECT_STREQ(c.klid, doc->GetCurrent()->GetKLID()) << TKTest::Narrow(c.active);
            EXPECT_EQ(1, window.GetPause());
        }
        TKTest::PressKeys(window, {VK_F12});
    }));
}
