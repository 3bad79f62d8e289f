// The about box opened from the main window and the feedback form opened
// from it: texts, the version, the web pages and help they open, what is
// sent, and the place the about box keeps.
#include "tests/app/DialogRig.h"
#include "tests/app/TypingRig.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShellExecRecorder.h"
#include "tests/support/TestText.h"

#include "app/core/AppPaths.h"
#include "app/dialogs/DlgAbout.h"
#include "app/dialogs/DlgBugs.h"
#include "app/res/Resource.h"

#include "tkbase/SysInfo.h"
#include "tkbase/WebReport.h"
#include "tkui/Dialog.h"
#include "tkui/HyperLink.h"

#include <gtest/gtest.h>

#include <string>

using TKTest::CModalDriver;
using TKTest::CTypingRig;
using TKTest::ItemText;

namespace {

const UINT ID_ABOUT = 609; // the main window's command

class GuiAboutDialog : public testing::Test {
protected:
    GuiAboutDialog() : m_Rig(CTypingRig::Get()), m_hRichEdit(LoadLibraryW(L"RichEd20"))
    {
        m_Rig.Start({L"ab"});
        TKTest::CopyProgramFiles(m_Rig);
        EXPECT_TRUE(TKTest::LoadLanguage(m_Lang, L"English"));
        m_Rig.Main().SetpLangTable(&m_Lang);
    }
    ~GuiAboutDialog() override
    {
        CTypingRig::Release();
        FreeLibrary(m_hRichEdit);
    }

    // The about box through the main window's command, driven.
    void OpenAbout(std::vector<CModalDriver::Action> actions)
    {
        const size_t count = actions.size();
        CModalDriver driver(std::move(actions));
        m_Rig.Main().OnCommand(0, ID_ABOUT, nullptr);
        EXPECT_EQ(count, driver.Handled());
        EXPECT_EQ(0u, driver.Unexpected());
    }

    CTypingRig& m_Rig;
    TK::CIniTable m_Lang;
    HMODULE m_hRichEdit; // the program loads it at start
};

std::wstring SysInfo()
{
    wchar_t info[TK::SYS_INFO_SIZE] = {};
    TK::GetSysInfo(info);
    return info;
}

} // namespace

TEST_F(GuiAboutDialog, ShowsTheProgramAndOpensItsPagesAndHelp)
{
    TKTest::CShellExecRecorder shell;
    TKTest::CHelpRecorder help;
    wchar_t version[TK::VERSION_TEXT_SIZE] = {};
    ASSERT_EQ(1, GetAppVersion(version));
    ASSERT_NE(L'\0', version[0]);
    HWND owner = nullptr;
    OpenAbout({[&](HWND dialog) {
        owner = GetWindow(dialog, GW_OWNER);
        EXPECT_EQ(L"About", TKTest::WindowText(dialog));
        EXPECT_EQ(L"Tastiro", ItemText(dialog, IDC_PRODUCT_NAME));
        EXPECT_EQ(version, ItemText(dialog, IDC_VERSION));
        EXPECT_EQ(L"Version", ItemText(dialog, IDC_VERSION_LABEL));
        EXPECT_EQ(L"Feedback..", ItemText(dialog, IDC_FEEDBACK));
        EXPECT_EQ(L"Help", ItemText(dialog, TK::CDialog::ID_HELP));
        EXPECT_EQ(TK::GetWebSite(), ItemText(dialog, IDC_WEB_LINK));
        // The program icon at (24, 24): not the background alone.
        TKTest::CScreenshot shot;
        POINT corner = {CDlgAbout::ICON_X, CDlgAbout::ICON_Y};
        ClientToScreen(dialog, &corner);
        const RECT icon = {corner.x, corner.y, corner.x + 32, corner.y + 32};
        if (shot.Take())
            EXPECT_LT(shot.Count(icon, RGB(253, 253, 255), 2), 32 * 32 * 3 / 4);
        for (UINT id : {IDC_UPDATE, IDC_ONLINE_TEST, IDC_TYPING_INSTRUCTIONS})
            SendMessageW(dialog, WM_COMMAND, id, 0);
        // The link opens the site.
        SendMessageW(GetDlgItem(dialog, IDC_WEB_LINK), WM_LBUTTONDOWN, MK_LBUTTON, 0);
        SendMessageW(dialog, WM_COMMAND, TK::CDialog::ID_HELP, 0);
        SendMessageW(dialog, WM_HELP, 0, 0);
        EXPECT_TRUE(IsWindowVisible(dialog)) << "the pages leave the box open";
        TKTest::PressDialogKey(dialog, VK_ESCAPE);
    }});
    EXPECT_EQ(m_Rig.Main().GetHandle(), owner);
    EXPECT_EQ((std::vector<std::wstring>{TK::GetWebPage(L"/downloads.html"),
                                         TK::GetWebPage(L"/online-typing-test.html"),
                                         TK::GetWebPage(L"/typing-instructions.html"),
                                         TK::GetWebSite()}),
              shell.Targets());
    EXPECT_EQ((std::vector<std::wstring>{L"manual-dialog-about.html", L"manual-dialog-about.html"}),
              help.Pages());
    EXPECT_EQ(1, m_Rig.Main().GetPause()) << "typing waits while the box is open";
}

// The first opening keeps the template's place (centred); closing stores
// where the box was, and the next opening comes back there.
TEST_F(GuiAboutDialog, ComesBackWhereItWasClosed)
{
    CWinPos& place = *m_Rig.Doc().GetWinPos();
    place.m_AboutDlg = TK::CRect(0, 0, 0, 0);
    RECT first = {};
    RECT moved = {};
    OpenAbout({[&](HWND dialog) {
        GetWindowRect(dialog, &first);
        MoveWindow(dialog, 30, 40, first.right - first.left, first.bottom - first.top, TRUE);
        GetWindowRect(dialog, &moved);
        TKTest::ClickDialogButton(dialog, IDOK);
    }});
    EXPECT_NE(0, first.left);
    EXPECT_EQ(TK::CRect(moved), place.m_AboutDlg);
    RECT again = {};
    // Enter is Ok's (no web page opens: no recorder expects one).
    OpenAbout({[&](HWND dialog) {
        GetWindowRect(dialog, &again);
        TKTest::PressDialogKey(dialog, VK_RETURN);
    }});
    EXPECT_EQ(TK::CRect(moved), TK::CRect(again));
}

// The feedback form over the about box: the description goes with the
// message while the box is ticked; sending leaves the form open and can be
// done again; the form's help page; Esc ends it.
TEST_F(GuiAboutDialog, FeedbackIsSentWithWhatTheFormHolds)
{
    TKTest::CShellExecRecorder shell;
    TKTest::CHelpRecorder help;
    const std::wstring info = SysInfo();
    ASSERT_FALSE(info.empty());
    wchar_t version[TK::VERSION_TEXT_SIZE] = {};
    ASSERT_EQ(1, GetAppVersion(version));
    ASSERT_NE(L'\0', version[0]);
    const std::wstring page = TK::GetWebPage(TK::WEB_PAGE_CONTACTS);
    OpenAbout({[&](HWND about) { TKTest::ClickDialogButton(about, IDC_FEEDBACK); },
               [&](HWND form) {
                   EXPECT_EQ(L"Feedback", TKTest::WindowText(form));
                   EXPECT_EQ(L"Name: (optional)", ItemText(form, IDC_BUGS_NAME_LABEL));
                   EXPECT_EQ(L"E-mail (optional)", ItemText(form, IDC_MAIL_LABEL));
                   EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(form, IDC_BUGS_INCLUDE));
                   EXPECT_EQ(info, ItemText(form, IDC_BUGS_SYSINFO));
                   // Cleared: the description box empties; ticked again it
                   // shows the same text.
                   SendMessageW(GetDlgItem(form, IDC_BUGS_INCLUDE), BM_CLICK, 0, 0);
                   EXPECT_EQ(L"", ItemText(form, IDC_BUGS_SYSINFO));
                   SendMessageW(form, WM_COMMAND, IDC_BUGS_SEND, 0);
                   SendMessageW(GetDlgItem(form, IDC_BUGS_INCLUDE), BM_CLICK, 0, 0);
                   EXPECT_EQ(info, ItemText(form, IDC_BUGS_SYSINFO));

                   SetDlgItemTextW(form, IDC_BUGS_NAME, L"Ann & Bo");
                   SetDlgItemTextW(form, IDC_BUGS_MAIL, L"ann@example.org");
                   SetDlgItemTextW(form, IDC_BUGS_MESSAGE, L"Hi");
                   SendMessageW(form, WM_COMMAND, IDC_BUGS_SEND, 0);
                   SendMessageW(form, WM_HELP, 0, 0);
                   EXPECT_TRUE(IsWindowVisible(form)) << "sending leaves the form open";
                   TKTest::PressDialogKey(form, VK_ESCAPE);
                   // Then the about box, once it runs again.
                   PostMessageW(GetWindow(form, GW_OWNER), WM_COMMAND, IDCANCEL, 0);
               }});
    ASSERT_EQ(2u, shell.Targets().size());
    EXPECT_EQ(page + L"?&feedback=1&ver=" + version, shell.Targets()[0])
        << "every field empty, the description left out";
    const std::wstring& full = shell.Targets()[1];
    const std::wstring start = page + L"?&feedback=1&name=Ann%20%26%20Bo&mail=ann%40example.org&ver=" +
                               version + L"&text=Hi%20%0A%20%0A";
    EXPECT_EQ(start, full.substr(0, start.size()));
    EXPECT_GT(full.size(), start.size()) << "the description follows";
    EXPECT_EQ(std::vector<std::wstring>{L"manual-dialog-feedback.html"}, help.Pages());
}

TEST(FeedbackBody, MessageSeparatorsAndDescription)
{
    struct Case {
        std::wstring message;
        bool include;
        std::wstring body;
    } cases[] = {
        {L"", false, L""},
        {L"", true, L" \ninfo"},
        {L"Hi", false, L"Hi \n"},
        {L"Hi", true, L"Hi \n \ninfo"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.body, CDlgBugs::MakeBody(c.message, L"info", c.include));
    // A message too long for the address gives way; the description stays.
    const std::wstring body = CDlgBugs::MakeBody(std::wstring(9000, L'x'), L"info", true);
    EXPECT_EQ(static_cast<size_t>(CDlgBugs::BODY_SIZE), body.size());
    EXPECT_EQ(L" \n \ninfo", body.substr(body.size() - 8));
}
