// Start-up of the program: its failures and their messages, the loading
// steps, the message loop's filter and the Caps Lock switch.
#include "tests/app/AppChecks.h"
#include "tests/app/UserFixtures.h"
#include "tests/support/GuiTest.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TempDir.h"

#include "app/core/MainWnd.h"
#include "app/core/TastiroApp.h"

#include "tkbase/Platform.h"
#include "tkui/Wnd.h"

#include <gtest/gtest.h>

#include <string>

using TKTest::CMsgBoxRecorder;
using TKTest::ExpectMsgError;
using TKTest::ReadFileBytes;

namespace {

// Makes no document, unlike the fixture of the settings tests: a test calls InitInstance for a
// whole start, or CreateDocument when it needs just the options. The application comes last, so it
// is destroyed before the folders it used.
class StartUp : public testing::Test {
protected:
    TKTest::CLayoutSimulator m_Layouts;
    TKTest::CAppFolders m_Folders;
    CTastiroApp m_App;
};

} // namespace

TEST_F(StartUp, AProgramFolderWithoutSkinsEndsTheStartWithItsThreeReports)
{
    CMsgBoxRecorder boxes;
    EXPECT_EQ(0, m_App.InitInstance(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOW));
    // Each level of the failed start adds its own report, innermost first: LoadSkins, then
    // LoadResourceApp, which called it, then InitInstance. The count is asserted because the lines
    // below index into the list.
    ASSERT_EQ(3u, boxes.Calls().size());
    ExpectMsgError(boxes.Calls()[0], L"CMainWnd::LoadSkins()", L"Load()");
    ExpectMsgError(boxes.Calls()[1], L"CTastiroApp::LoadResourceApp()",
                   L"m_pMainWnd->LoadSkins()");
    ExpectMsgError(boxes.Calls()[2], L"CTastiroApp::InitInstance()", L"LoadResourceApp()");
    // The settings and the Guest user were made before; the wizard is
    // still due, since the start never finished.
    EXPECT_EQ(1, m_App.IsIniValue("ShowWizard", L"1"));
    EXPECT_TRUE(TKTest::FileExists(m_Folders.UserFile(L"Guest.sta")));
    // The window object exists by now, but the start ended before its window was created, so the
    // handle is still null.
    EXPECT_EQ(0, m_App.GetMainWnd()->GetHandle() != nullptr);
}

TEST_F(StartUp, CreatingTheWindowWithoutItsObjectIsReported)
{
    CMsgBoxRecorder boxes;
    // InitInstance has not run, so nothing has made the main window object; the call must report
    // that and return 0.
    EXPECT_EQ(0, m_App.CreateWnd(GetModuleHandleW(nullptr), SW_SHOW));
    ExpectMsgError(boxes, L"CTastiroApp::CreateWnd", L"m_pMainWnd");
}

TEST_F(StartUp, TheRichEditLibraryLoads)
{
    EXPECT_EQ(1, m_App.LoadLib());
    // GetModuleHandleW loads nothing itself; it finds the library only when it is already in the
    // process.
    EXPECT_NE(nullptr, GetModuleHandleW(L"RichEd20"));
}

TEST_F(StartUp, TheLanguageOfTheOptionsIsLoadedAndAMissingFileKeepsTheTexts)
{
    const std::wstring folder = m_Folders.Program() + L"\\Language";
    CreateDirectoryW(folder.c_str(), nullptr);
    // A language name is the name of an .ini file in this folder, without the extension; the key
    // under Words is what the table is asked for.
    ASSERT_TRUE(TKTest::WriteFileBytes(folder + L"\\Test.ini", "[Words]\r\nLesson = Lektion\r\n"));
    m_App.CreateDocument();
    m_App.GetDoc()->GetOptions()->m_Language = L"Test";
    m_App.LoadLanguage(m_App.GetLanguageName());
    EXPECT_STREQ(L"Lektion", m_App.GetLangTable()->GetW("Lesson"));
    // No file has this name. The table must keep the texts loaded before and not be emptied first.
    m_App.LoadLanguage(L"Missing");
    EXPECT_STREQ(L"Lektion", m_App.GetLangTable()->GetW("Lesson"));
}

namespace {

// Returns 1 only when the face is installed and has a fixed pitch. Windows quietly picks another
// font for a missing face, so the name it chose is compared with the one asked for.
// TMPF_FIXED_PITCH means the reverse of its name: the bit is set for a font of variable pitch,
// hence the negation.
int IsFixedPitch(const wchar_t* face)
{
    LOGFONTW wanted = {};
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectW(&wanted);
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW metric = {};
    GetTextMetricsW(screen, &metric);
    wchar_t chosen[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, chosen);
    // A font cannot be deleted properly while it is selected, so the old one goes back before
    // DeleteObject.
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return std::wstring(chosen) == face && !(metric.tmPitchAndFamily & TMPF_FIXED_PITCH);
}

} // namespace

TEST_F(StartUp, AProportionalFontBecomesAFixedPitchOneAndAFixedOneStays)
{
    m_App.CreateDocument();
    // A reference to the option itself, so what CheckFont writes there is seen through it.
    TK::CString& font = m_App.GetDoc()->GetOptions()->m_Font;
    font = L"Tahoma";
    m_App.CheckFont();
    const std::wstring fixed = font.GetW();
    EXPECT_NE(L"Tahoma", fixed);
    EXPECT_TRUE(IsFixedPitch(fixed.c_str())) << TKTest::Narrow(fixed);

    // Another fixed face than the first listed is kept.
    font = L"Liberation Mono";
    // Where this face is not installed the check is skipped, as CheckFont could not be expected to
    // keep it.
    if (IsFixedPitch(L"Liberation Mono")) {
        m_App.CheckFont();
        EXPECT_STREQ(L"Liberation Mono", font.GetW());
    }
}

// The message loop's filter on real windows: a frame with a child with a
// grandchild, each a window object.
namespace {

// Keeps the id of the last command it got, which tells whose accelerator table took a key; 0 means
// none since the last reset.
class CCommandWnd : public TK::CWnd {
public:
    void OnCommand(UINT, UINT id, HWND) override { m_nLast = id; }
    UINT m_nLast = 0;
};

class GuiMessageLoop : public testing::Test {
protected:
    GuiMessageLoop()
    {
        // The class must be registered before the first window, and the windows made from the
        // outside in, since each handle is the parent of the next.
        TK::CWnd::RegisterClassW(GetModuleHandleW(nullptr), L"TkTestLoop");
        m_Frame.Create(0, L"TkTestLoop", L"frame", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr,
                       nullptr, GetModuleHandleW(nullptr), nullptr);
        m_Child.Create(0, L"TkTestLoop", L"child", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100,
                       m_Frame.GetHandle(), nullptr, GetModuleHandleW(nullptr), nullptr);
        m_Leaf.Create(0, L"TkTestLoop", L"leaf", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50,
                      m_Child.GetHandle(), nullptr, GetModuleHandleW(nullptr), nullptr);
    }

    // A message filled in by hand and given straight to the filter, so no focus or queue plays a
    // part; lParam 1 is a repeat count of one.
    MSG KeyDown(HWND target, UINT vk) const
    {
        MSG msg = {};
        msg.hwnd = target;
        msg.message = WM_KEYDOWN;
        msg.wParam = vk;
        msg.lParam = 1;
        return msg;
    }

    CCommandWnd m_Frame;
    CCommandWnd m_Child;
    CCommandWnd m_Leaf;
};

} // namespace

TEST_F(GuiMessageLoop, KeysGoToTheFirstTableFromTheTargetUpToTheMainWindow)
{
    ASSERT_NE(nullptr, m_Leaf.GetHandle());
    // F3 stands in both tables with different ids, F2 only in the frame's, and the leaf has no
    // table. The command id received therefore shows which table was used.
    ACCEL frameKeys[] = {{FVIRTKEY, VK_F2, 600}, {FVIRTKEY, VK_F3, 601}};
    ACCEL childKeys[] = {{FVIRTKEY, VK_F3, 701}};
    ASSERT_EQ(1, m_Frame.CreateAccelerators(frameKeys, 2));
    ASSERT_EQ(1, m_Child.CreateAccelerators(childKeys, 1));
    const HWND frame = m_Frame.GetHandle(), child = m_Child.GetHandle();
    // Here main is the window where the walk upwards stops. With F2 and main set to the child, the
    // walk goes from leaf to child and ends, so the frame's 600 is never sent and the result is 0.
    const struct {
        UINT vk;
        HWND main;
        int taken;
        UINT frameCommand;
        UINT childCommand;
    } cases[] = {
        {VK_F3, frame, 1, 0, 701},   // the nearer table wins
        {VK_F2, frame, 1, 600, 0},   // up to the main window
        {VK_F2, child, 0, 0, 0},     // the walk ends at the main window
        {'A', frame, 0, 0, 0},       // no table has it
        {VK_CONTROL, frame, 1, 0, 0}, // Ctrl itself never goes on
    };
    for (const auto& c : cases) {
        m_Frame.m_nLast = m_Child.m_nLast = 0;
        MSG msg = KeyDown(m_Leaf.GetHandle(), c.vk);
        EXPECT_EQ(c.taken, CTastiroApp::PreTranslate(&msg, c.main)) << c.vk;
        EXPECT_EQ(c.frameCommand, m_Frame.m_nLast) << c.vk;
        EXPECT_EQ(c.childCommand, m_Child.m_nLast) << c.vk;
    }
    // Key-ups of Ctrl and other messages pass.
    MSG up = KeyDown(m_Leaf.GetHandle(), VK_CONTROL);
    up.message = WM_KEYUP;
    EXPECT_EQ(0, CTastiroApp::PreTranslate(&up, frame));
    MSG paint = {m_Leaf.GetHandle(), WM_PAINT, 0, 0};
    EXPECT_EQ(0, CTastiroApp::PreTranslate(&paint, frame));
}

TEST(GuiCapsLock, IsOffAfterTheSwitchWhetherItWasOnOrNot)
{
    // Both starting states are needed: code that merely toggled the key would pass for 1 and turn
    // Caps Lock on for 0.
    for (int on : {1, 0}) {
        BYTE state[256] = {};
        ASSERT_TRUE(GetKeyboardState(state));
        // The low bit of a key's entry is its toggle state, the same bit that GetKeyState returns.
        state[VK_CAPITAL] = on ? 1 : 0;
        ASSERT_TRUE(SetKeyboardState(state));
        ASSERT_EQ(on, GetKeyState(VK_CAPITAL) & 1);
        CTastiroApp::SwitchCapsLockOff();
        // GetKeyState follows the messages the thread has taken from its queue, so key input still
        // waiting is handled before the state is read.
        TKTest::PumpMessages();
        EXPECT_EQ(0, GetKeyState(VK_CAPITAL) & 1) << on;
    }
}
