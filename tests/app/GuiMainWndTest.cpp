// The main window inside the whole start-up and message loop, in this
// process: keys go through the loop's filter and accelerators as they do in
// the program.
#include "tests/app/AppChecks.h"
#include "tests/app/MainSkin.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/UserFixtures.h"
#include "tests/support/GuiTest.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/MsgBoxRecorder.h"

#include "app/core/MainWnd.h"
#include "app/core/TastiroApp.h"
#include "app/core/TastiroDoc.h"

#include "tkui/Skin.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

namespace {

TK::CSize ClientSize(CMainWnd& window)
{
    RECT client = {};
    window.GetClientRect(&client);
    return TK::CSize(client.right, client.bottom);
}

bool Visible(CMainWnd& window, int id)
{
    TK::CSkin* skin = window.GetSkinByID(id);
    return skin && skin->GetHandle() && IsWindowVisible(skin->GetHandle());
}

int Checked(CMainWnd& window, int id)
{
    TK::CSkin* skin = window.GetSkinByID(id);
    return skin ? (skin->GetCheck() ? 1 : 0) : -1;
}

void WaitForSlide(CMainWnd& window)
{
    EXPECT_TRUE(TKTest::PumpProgram(5000, [&] { return !window.IsPanelSliding(); }));
    TKTest::PumpProgram(30);
}

class GuiMainWnd : public testing::Test {
protected:
    GuiMainWnd()
    {
        TKTest::WriteMainSkin(m_Folders.Program(), L"Default");
        TKTest::WriteScene(m_Folders.Program());
        TKTest::WriteLesson(m_Folders.Program(), "ab ab");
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

    TK::CIniTable ini;
    ASSERT_EQ(1, ini.Load(m_Folders.IniFile().c_str()));
    EXPECT_STREQ(L"0", ini.GetW("ShowWizard"));
    EXPECT_STREQ(L"Guest", ini.GetW("User"));
    CTastiroDoc doc;
    LoadGuest(doc);
    EXPECT_EQ(1, doc.GetWinPos()->m_nShowKeyboard);
    EXPECT_EQ(shown, doc.GetWinPos()->m_ClientSize);
}

TEST_F(GuiMainWnd, FunctionKeysSwitchModesAndButtonsShowTheMode)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        WaitForSlide(window);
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
            for (int button : {600, 601, 602})
                EXPECT_EQ(button == c.mode ? 1 : 0, Checked(window, button)) << c.mode;
        }
        // The buttons send the same commands.
        SendMessageW(window.GetHandle(), WM_COMMAND, 601, 0);
        EXPECT_EQ(601, window.GetViewMode());
        TKTest::PressKeys(window, {VK_F12});
    }));
}

TEST_F(GuiMainWnd, F9SlidesThePanelOnceWhileItMovesAndThePlacementKeepsIt)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        WaitForSlide(window);
        const TK::CSize out = ClientSize(window);
        // The second is handled while the panel moves: ignored.
        TKTest::PressKeys(window, {VK_F9, VK_F9});
        WaitForSlide(window);
        EXPECT_EQ(0, Checked(window, 607));
        EXPECT_FALSE(Visible(window, 304));
        EXPECT_EQ(TK::CSize(out.cx, out.cy - CMainWnd::PANEL_SLIDE), ClientSize(window));
        EXPECT_EQ(0, window.GetpDoc()->GetWinPos()->m_nShowKeyboard);
        // The smaller window tracks from a smaller height.
        MINMAXINFO info = {};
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
    EXPECT_EQ(TK::CSize(657, 325), doc.GetWinPos()->m_ClientSize);
}

TEST_F(GuiMainWnd, EscHidesInTheTrayAndAClickOnTheIconBringsItBack)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        WaitForSlide(window);
        TKTest::PressKeys(window, {VK_ESCAPE});
        EXPECT_FALSE(window.IsWindowVisible());
        SendMessageW(window.GetHandle(), TK::WM_NOTIFYTRAY, CMainWnd::TRAY_ICON, WM_LBUTTONDOWN);
        EXPECT_TRUE(window.IsWindowVisible());
        // The tray menu's "Exit".
        SendMessageW(window.GetHandle(), WM_COMMAND, 604, 0);
        TKTest::PumpProgram(30);
    }));
}

TEST_F(GuiMainWnd, ASecondStartComesBackWhereTheWindowWas)
{
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
        WaitForSlide(window);
        TKTest::PressKeys(window, {VK_F9});
        WaitForSlide(window);
        SetWindowPos(window.GetHandle(), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        TKTest::PressKeys(window, {VK_F12});
    }));
    TK::CSize size;
    TK::CPoint position;
    EXPECT_EQ(0, Run([&](CMainWnd& window) {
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
