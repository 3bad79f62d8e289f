// The user selection and the user dialog driven through their controls:
// what they show, what they give back and what they refuse; the selection
// at start-up; their texts in every language.
#include "tests/app/DialogRig.h"
#include "tests/app/WizardRig.h"
#include "tests/support/CommonDlgRecorder.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/ShellExecRecorder.h"
#include "tests/support/TestText.h"

#include "app/core/AppPaths.h"
#include "app/core/MainWnd.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DialogHooks.h"
#include "app/dialogs/DlgNewUser.h"
#include "app/dialogs/DlgSelectUser.h"

#include "tkbase/IniTable.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

using TKTest::CModalDriver;
using TKTest::Settle;

namespace {

// Opens the user selection and the user dialog as real modal windows and works them from code. A
// test first builds a CModalDriver with its steps and then makes the call that blocks; the steps
// run while the dialog is open, check its controls and end it with a key. What comes back (result,
// nick, header) and what the recorders for boxes, help, web and Open dialog caught is checked
// after the call. The fixture supplies a started application with Guest, Ann and Bob; the start-up
// test builds its own rig and a second application object.
const wchar_t* const kLanguages[] = {L"English", L"German", L"French", L"Spanish"};

// Empty when GetPathDefaultAvatar returns zero. Star() builds on this path, so both pictures come
// from the same folder.
std::wstring Heart()
{
    wchar_t path[MAX_PATH];
    return GetPathDefaultAvatar(path) ? path : L"";
}

void Click(HWND dialog, int id)
{
    TKTest::ClickDialogButton(dialog, id);
    Settle();
}

// Null when the window has no dialog object or one of another class, so a caller has to check
// before using it.
template <class T> T* Dialog(HWND dialog)
{
    return dynamic_cast<T*>(TK::CMapDlg::Lookup(dialog));
}

// The googletest framework builds a new fixture for each test, so users and languages changed in
// one test do not carry over into the next.
class GuiUserDialogs : public testing::Test {
protected:
    GuiUserDialogs()
    {
        m_Rig.StartApp();
        // Ann's picture is gone; Bob's is the star.
        for (const auto& user : {std::make_pair(L"Ann", std::wstring(L"C:\\gone\\ann.ico")),
                                 std::make_pair(L"Bob", Star())}) {
            CHeaderDoc header;
            header.SetNick(user.first);
            header.SetFullName((std::wstring(user.first) + L" Lee").c_str());
            header.SetPicture(user.second.c_str());
            // EXPECT, because a fatal ASSERT returns from its function and cannot stand in a
            // constructor.
            EXPECT_EQ(1, m_Rig.App().CreateUser(&header));
        }
    }

    // Cuts the heart's path at its last backslash and puts another file name behind it:
    // "C:\x\a.ico" becomes "C:\x\2-Star.ico".
    static std::wstring Star()
    {
        std::wstring path = Heart();
        return path.substr(0, path.find_last_of(L'\\')) + L"\\2-Star.ico";
    }

    // The user dialog over the desktop, `steps` its only action.
    INT_PTR RunNewUser(CDlgNewUser& dialog, const std::function<void(HWND)>& steps)
    {
        // The driver has to exist before DoModal, which does not return until the dialog ends.
        // Holding `steps` by reference is enough, as the driver goes away with this function.
        CModalDriver driver({[&](HWND d) { steps(d); }});
        const INT_PTR result = dialog.DoModal();
        // The checks sit inside the steps, so a dialog that never reached them would otherwise
        // pass unnoticed.
        EXPECT_EQ(1u, driver.Handled());
        return result;
    }

    TKTest::CWizardRig m_Rig;
};

// The text of the first column, cut at 127 characters. The zeroed buffer makes an item that does
// not exist read as empty.
std::wstring ItemLabel(HWND list, int item)
{
    wchar_t text[128] = {};
    ListView_GetItemText(list, item, 0, text, 128);
    return text;
}

} // namespace

// Selecting a user changes the dialog's chosen nick at once, but the caller's nick is filled only
// by Ok: after "Ann, then Esc" it is still empty and the result is 0.
TEST_F(GuiUserDialogs, TheSelectionStartsAtTheCurrentUserAndGivesTheOneClicked)
{
    const struct {
        const char* name;
        const wchar_t* click; // null: nothing clicked
        UINT end;
        int result;
        const wchar_t* nick;
    } cases[] = {
        {"Ok at once", nullptr, VK_RETURN, 1, L"Guest"},
        {"Bob, then Ok", L"Bob", VK_RETURN, 1, L"Bob"},
        {"Ann, then Esc", L"Ann", VK_ESCAPE, 0, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TKTest::CHelpRecorder help;
        std::wstring nick;
        CModalDriver driver({[&](HWND dialog) {
            auto* select = Dialog<CDlgSelectUser>(dialog);
            // A failed ASSERT leaves this lambda, not the test body.
            ASSERT_NE(nullptr, select);
            HWND list = GetDlgItem(dialog, CDlgSelectUser::ID_LIST);
            // Guest from the rig plus Ann and Bob from the fixture.
            ASSERT_EQ(3, ListView_GetItemCount(list));
            EXPECT_STREQ(L"Guest", select->GetChosenNick());
            const std::wstring current = TKTest::ItemText(dialog, CDlgSelectUser::ID_LABEL);
            EXPECT_EQ(std::wstring(m_Rig.App().GetLangTable()->GetW("CurrentUser")) + L" Guest",
                      current);
            EXPECT_EQ(L"Tastiro - " + std::wstring(m_Rig.App().GetLangTable()->GetW("SelectUser")),
                      TKTest::WindowText(dialog));
            // A picture for every user: the heart for a missing file.
            HIMAGELIST large = ListView_GetImageList(list, LVSIL_NORMAL);
            ASSERT_NE(nullptr, large);
            EXPECT_EQ(3, ImageList_GetImageCount(large));
            for (const auto& user : select->GetUsers()) {
                // Bob is left out because his star file exists. Ann was stored with
                // "C:\gone\ann.ico", yet the selection has to hold the heart's path for her, and
                // the same goes for Guest.
                if (std::wstring(user->GetNick()) != L"Bob")
                    EXPECT_EQ(Heart(), user->GetPicture()) << TKTest::Narrow(user->GetNick());
            }
            EXPECT_NE(nullptr, reinterpret_cast<HICON>(SendDlgItemMessageW(
                                   dialog, CDlgSelectUser::ID_PICTURE, STM_GETICON, 0, 0)));
            // The message F1 causes. The page it opens is checked after the dialog has ended; with
            // a new recorder in every case, exactly one page is expected.
            HELPINFO info = {sizeof(info)};
            SendMessageW(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
            // The test for null comes first: "Ok at once" must never reach the comparison with
            // c.click. The user is searched by label, so the test does not depend on the order of
            // the list.
            for (int item = 0; c.click && item < 3; ++item)
                if (ItemLabel(list, item) == c.click) {
                    // The list notifies its parent before this call returns, so the nick and the
                    // label can be read straight away.
                    ListView_SetItemState(list, item, LVIS_SELECTED | LVIS_FOCUSED,
                                          LVIS_SELECTED | LVIS_FOCUSED);
                    EXPECT_STREQ(c.click, select->GetChosenNick());
                    EXPECT_NE(std::wstring::npos,
                              TKTest::ItemText(dialog, CDlgSelectUser::ID_LABEL).find(c.click));
                }
            TKTest::PressDialogKey(dialog, c.end);
        }});
        // `nick` is new and empty in each case, so the empty string expected after Esc means it
        // was left untouched.
        EXPECT_EQ(c.result, RunSelectUser(GetDesktopWindow(), &m_Rig.App(), nick));
        EXPECT_EQ(std::wstring(c.nick), nick);
        EXPECT_EQ(std::vector<std::wstring>({L"manual-dialog-select-user.html"}), help.Pages());
    }
}

// Two application objects share one set of settings: the rig's creates Bob and writes the
// switches, then `app` starts on them. Choosing Bob changes the current user of the running
// program, while "User" in the settings file still reads Guest.
TEST(GuiSelectUserAtStart, TheChosenUserWorksNowAndTheSettingKeepsTheUserOfTheLastStart)
{
    TKTest::CWizardRig rig(true);
    rig.StartApp();
    CHeaderDoc bob;
    bob.SetNick(L"Bob");
    ASSERT_EQ(1, rig.App().CreateUser(&bob));
    // With the wizard off, the selection is the dialog that meets the driver's single action.
    rig.App().SetIniValue("ShowWizard", L"0");
    rig.App().SetIniValue("ShowSelectUser", L"1");
    CTastiroApp app; // a start of its own, on these settings
    CModalDriver driver({[](HWND dialog) {
        // Over the main window, which shows already.
        EXPECT_NE(nullptr, FindWindowW(L"TASTIRO", nullptr));
        EXPECT_EQ(FindWindowW(L"TASTIRO", nullptr), GetWindow(dialog, GW_OWNER));
        HWND list = GetDlgItem(dialog, CDlgSelectUser::ID_LIST);
        for (int item = 0; item < ListView_GetItemCount(list); ++item)
            if (ItemLabel(list, item) == L"Bob")
                ListView_SetItemState(list, item, LVIS_SELECTED, LVIS_SELECTED);
        TKTest::PressDialogKey(dialog, VK_RETURN);
    }});
    // InitInstance runs until the main window closes, so something has to close it from within. A
    // timer without a window is served by whichever message loop runs on this thread, the dialog's
    // included. A modal dialog disables its owner, so the check for an enabled window keeps a tick
    // from closing the main window under the open selection.
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR, DWORD) {
        // Enabled again: the selection is over.
        HWND main = FindWindowW(L"TASTIRO", nullptr);
        if (main && IsWindowVisible(main) && IsWindowEnabled(main))
            PostMessageW(main, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(0, app.InitInstance(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOW));
    // A timer left running would go on closing main windows in the tests that follow.
    KillTimer(nullptr, timer);
    EXPECT_EQ(1u, driver.Handled());
    EXPECT_STREQ(L"Bob", app.GetCurrentUser());
    TK::CIniTable ini;
    // Read from the file, not from `app`, to see what was really stored.
    ASSERT_EQ(1, ini.Load(rig.Folders().IniFile().c_str()));
    EXPECT_STREQ(L"Guest", ini.GetW("User"));
}

// One run of the dialog covers the refusal, the picture, the web page, the help and the final Ok,
// so the counts after it also show that no step caused a second box or page.
TEST_F(GuiUserDialogs, ANewUserStartsEmptyWithTheHeartAndOkNeedsANick)
{
    TKTest::CMsgBoxRecorder boxes;
    TKTest::CShellExecRecorder web;
    TKTest::CCommonDlgRecorder open;
    TKTest::CHelpRecorder help;
    CDlgNewUser dialog(GetDesktopWindow(), CDlgNewUser::MODE_NEW, m_Rig.App().GetLangTable());
    const INT_PTR result = RunNewUser(dialog, [&](HWND d) {
        EXPECT_EQ(std::wstring(m_Rig.App().GetLangTable()->GetW("NewUser")),
                  TKTest::WindowText(d));
        for (int id : {CDlgNewUser::ID_NICK, CDlgNewUser::ID_FULL_NAME, CDlgNewUser::ID_DESCRIPTION})
            EXPECT_EQ(L"", TKTest::ItemText(d, id));
        EXPECT_EQ(Heart(), TKTest::ItemText(d, CDlgNewUser::ID_PICTURE_PATH));
        // The path cannot be typed; here it changes through the Browse button.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, CDlgNewUser::ID_PICTURE_PATH)));
        EXPECT_NE(nullptr, reinterpret_cast<HICON>(SendDlgItemMessageW(
                               d, CDlgNewUser::ID_PICTURE, STM_GETICON, 0, 0)));
        // Ok without a nick: the box, and the dialog stays.
        Click(d, IDOK);
        EXPECT_TRUE(IsWindow(d));
        // The star, chosen in the Open dialog.
        open.AnswerFile(Star());
        Click(d, CDlgNewUser::ID_BROWSE);
        EXPECT_EQ(Star(), TKTest::ItemText(d, CDlgNewUser::ID_PICTURE_PATH));
        Click(d, CDlgNewUser::ID_FROM_WEB);
        Click(d, 9);
        // Two spaces are not an empty text, so this Ok passes where the first was refused. That is
        // why one box, not two, is expected below.
        SetDlgItemTextW(d, CDlgNewUser::ID_NICK, L"  ");
        SetDlgItemTextW(d, CDlgNewUser::ID_FULL_NAME, L"Cy Rao");
        SetDlgItemTextW(d, CDlgNewUser::ID_DESCRIPTION, L"Beginner");
        // Ends the dialog by Enter from inside an edit box, where the first Ok was a button click.
        SetFocus(GetDlgItem(d, CDlgNewUser::ID_NICK));
        TKTest::PressDialogKey(d, VK_RETURN);
    });
    EXPECT_EQ(1, result);
    // A nick of spaces is a nick.
    EXPECT_STREQ(L"  ", dialog.GetHeader().GetNick());
    EXPECT_STREQ(L"Cy Rao", dialog.GetHeader().GetFullName());
    EXPECT_STREQ(L"Beginner", dialog.GetHeader().GetDescription());
    EXPECT_EQ(Star(), dialog.GetHeader().GetPicture());
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"User Nick is Empty", boxes.Calls()[0].text);
    EXPECT_EQ(L"User is Empty", boxes.Calls()[0].caption);
    ASSERT_EQ(1u, open.OpenCalls().size());
    // The filter is a list of pairs, the label followed by its pattern.
    EXPECT_EQ(std::vector<std::wstring>({L"Icon Files", L"*.ico"}), open.OpenCalls()[0].filter);
    ASSERT_EQ(1u, web.Targets().size());
    // Just the end of the address is compared, so the test does not depend on the host.
    EXPECT_NE(std::wstring::npos, web.Targets()[0].find(L"/avatars/set-1.html"));
    EXPECT_EQ(std::vector<std::wstring>({L"manual-dialog-user-properties.html"}), help.Pages());
}

// Each ending is tried twice: on the dialog itself, where Esc gives 2, and through RunUserDialog,
// which turns that into 0 and shields the caller's header.
TEST_F(GuiUserDialogs, PropertiesOpenWithTheUsersTextsAndCancelEndsWithTwo)
{
    const struct {
        const char* name;
        UINT end;
        INT_PTR result;
    } cases[] = {{"Esc", VK_ESCAPE, 2}, {"Enter", VK_RETURN, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDlgNewUser dialog(GetDesktopWindow(), CDlgNewUser::MODE_PROPERTIES,
                           m_Rig.App().GetLangTable());
        CHeaderDoc bob;
        bob.SetNick(L"Bob");
        bob.SetFullName(L"Bob Lee");
        bob.SetDescription(L"Types fast");
        bob.SetPicture(L"C:\\gone\\bob.ico");
        // GetHeader gives a reference into the dialog. Filling it before DoModal is what puts
        // Bob's texts into the fields.
        dialog.GetHeader() = bob;
        const INT_PTR result = RunNewUser(dialog, [&](HWND d) {
            EXPECT_EQ(std::wstring(m_Rig.App().GetLangTable()->GetW("Properties")),
                      TKTest::WindowText(d));
            EXPECT_EQ(L"Bob", TKTest::ItemText(d, CDlgNewUser::ID_NICK));
            EXPECT_EQ(L"Bob Lee", TKTest::ItemText(d, CDlgNewUser::ID_FULL_NAME));
            EXPECT_EQ(L"Types fast", TKTest::ItemText(d, CDlgNewUser::ID_DESCRIPTION));
            // Unlike the selection, this dialog keeps the path of a missing file and does not put
            // the heart in its place.
            EXPECT_EQ(L"C:\\gone\\bob.ico", TKTest::ItemText(d, CDlgNewUser::ID_PICTURE_PATH));
            // A picture file that is gone shows none.
            EXPECT_EQ(nullptr, reinterpret_cast<HICON>(SendDlgItemMessageW(
                                   d, CDlgNewUser::ID_PICTURE, STM_GETICON, 0, 0)));
            SetDlgItemTextW(d, CDlgNewUser::ID_NICK, L"Robert");
            TKTest::PressDialogKey(d, c.end);
        });
        EXPECT_EQ(c.result, result);
        // The typed nick reaches the dialog's own header even after Esc. A caller using the dialog
        // directly must therefore look at the result before taking the header.
        EXPECT_STREQ(L"Robert", dialog.GetHeader().GetNick());
        // The caller's header changes only after Ok.
        CHeaderDoc edited = bob;
        CModalDriver driver({[&](HWND d) {
            SetDlgItemTextW(d, CDlgNewUser::ID_NICK, L"Rob");
            TKTest::PressDialogKey(d, c.end);
        }});
        // Enter: 1 and "Rob". Esc: 0, and the header still says "Bob". The full name was not
        // edited and stays in both cases.
        EXPECT_EQ(c.result == 1 ? 1 : 0, RunUserDialog(GetDesktopWindow(), nullptr, edited, 2));
        EXPECT_STREQ(c.result == 1 ? L"Rob" : L"Bob", edited.GetNick());
        EXPECT_STREQ(L"Bob Lee", edited.GetFullName());
    }
}

TEST_F(GuiUserDialogs, BothDialogsFitTheirTextsInEveryLanguage)
{
    for (const wchar_t* language : kLanguages) {
        SCOPED_TRACE(TKTest::Narrow(language));
        // Loaded before the dialogs are built, since they take their texts from this table.
        m_Rig.App().LoadLanguage(language);
        // Makes the step for one dialog. The inner lambda copies `name`: the argument is a
        // temporary that is gone by the time the dialog opens and the step runs.
        auto look = [&](const std::wstring& name) {
            return [name](HWND d) {
                // Compared with an empty list, so that a failure prints the texts that do not fit.
                EXPECT_EQ(std::vector<std::string>(), TKTest::ClippedTexts(d));
                TKTest::Shoot(d, name);
                TKTest::PressDialogKey(d, VK_ESCAPE);
            };
        };
        {
            std::wstring nick;
            CModalDriver driver({look(L"select-user-" + std::wstring(language))});
            RunSelectUser(GetDesktopWindow(), &m_Rig.App(), nick);
            EXPECT_EQ(1u, driver.Handled());
        }
        for (int mode : {CDlgNewUser::MODE_NEW, CDlgNewUser::MODE_PROPERTIES}) {
            CDlgNewUser dialog(GetDesktopWindow(), mode, m_Rig.App().GetLangTable());
            // A new user starts with the heart by itself, whereas the properties show the picture
            // their header names.
            if (mode == CDlgNewUser::MODE_PROPERTIES)
                dialog.GetHeader().SetPicture(Star().c_str());
            CModalDriver driver({look(std::wstring(mode == CDlgNewUser::MODE_NEW ? L"new-user-"
                                                                               : L"user-properties-") +
                                      language)});
            dialog.DoModal();
            EXPECT_EQ(1u, driver.Handled());
        }
    }
}
