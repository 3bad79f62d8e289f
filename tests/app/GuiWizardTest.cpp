// The first-run wizard driven through its controls: what each page writes
// into the document, the nick check, every ending keeping the choices, the
// whole first start on a clean account, and its texts in every language.
#include "tests/app/DialogRig.h"
#include "tests/app/WizardRig.h"
#include "tests/support/GuiTest.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TestText.h"

#include "app/core/MainWnd.h"
#include "app/core/Options.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DialogHooks.h"
#include "app/dialogs/DlgWizard.h"
#include "app/dialogs/DlgWizardKeyboard.h"
#include "app/dialogs/DlgWizardLanguage.h"
#include "app/dialogs/DlgWizardView.h"

#include "tkbase/IniTable.h"
#include "tktutor/views/BaseInput.h"
#include "tktutor/views/Keyboard.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using TKTest::CModalDriver;
using TKTest::Settle;

namespace {

// Walks the wizard from inside its own modal loop: a driver's single action fills the pages,
// presses Next and Back and ends the wizard, and the test then reads the result, the document and
// the recorded boxes. Pages count from 1 and are reached through the dialog object behind the
// wizard's window. Choices go into the document's options at once, so many are checked while the
// wizard is still open. The last test goes through InitInstance instead and reads the settings and
// the user's files back from disk.
const wchar_t* const kLanguages[] = {L"English", L"German", L"French", L"Spanish"};

// The helpers below use the result without a check, so `dialog` has to be the wizard's own window
// and not one of its pages.
CDlgWizard* Wizard(HWND dialog)
{
    return dynamic_cast<CDlgWizard*>(TK::CMapDlg::Lookup(dialog));
}

// Null when there is no object for that page.
HWND Page(HWND dialog, int page)
{
    CDlgWizardChild* child = Wizard(dialog)->GetPageDlg(page);
    return child ? child->GetHandle() : nullptr;
}

void Click(HWND dialog, int id)
{
    TKTest::ClickDialogButton(dialog, id);
    Settle();
}

// The same button reads "Finish" on page 5, so one more call there ends the wizard.
void Next(HWND wizard)
{
    Click(wizard, CDlgWizard::ID_NEXT);
}

// The language `name` chosen in the list of page 1.
void ChooseLanguage(HWND wizard, const wchar_t* name)
{
    auto* page = dynamic_cast<CDlgWizardLanguage*>(Wizard(wizard)->GetPageDlg(1));
    ASSERT_NE(nullptr, page);
    const auto& names = page->GetNames();
    const auto found = std::find(names.begin(), names.end(), std::wstring(name));
    ASSERT_NE(names.end(), found);
    HWND list = GetDlgItem(page->GetHandle(), CDlgWizardLanguage::ID_LIST);
    // The position in GetNames serves as the list index, which holds as long as the list shows the
    // names in that order: the third name is item 2.
    const int index = static_cast<int>(found - names.begin());
    ListView_SetItemState(list, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Settle();
}

void SetEdit(HWND page, int id, const wchar_t* text)
{
    SetDlgItemTextW(page, id, text);
}

// Reads the language file afresh instead of asking the application's table, so an expected text
// does not come from the object under test. The text is copied into the result before the table
// goes away.
std::wstring LangText(const wchar_t* language, const char* key)
{
    TK::CIniTable table;
    EXPECT_TRUE(TKTest::LoadLanguage(table, language));
    return table.GetW(key);
}

// The keyboard item of page 3 with that tree position selected.
void ChooseKeyboard(HWND page, int position)
{
    HWND tree = GetDlgItem(page, CDlgWizardKeyboard::ID_TREE);
    HTREEITEM item = TreeView_GetRoot(tree);
    // Counts top-level items from 0, so position 1 is the second keyboard. Past the last item the
    // walk ends with null, which the check below reports.
    for (int n = 0; item && n < position; ++n)
        item = TreeView_GetNextSibling(tree, item);
    ASSERT_NE(nullptr, item);
    TreeView_SelectItem(tree, item);
    Settle();
}

class GuiWizard : public testing::Test {
protected:
    GuiWizard() { m_Rig.StartApp(); }

    // The wizard run over the desktop with `steps` as its only action;
    // its result.
    int Run(const std::function<void(HWND)>& steps)
    {
        // Built before RunWizard, which blocks until the steps have ended the wizard.
        CModalDriver driver({[&](HWND dialog) { steps(dialog); }});
        const int result = RunWizard(GetDesktopWindow(), &m_Rig.App());
        // Without this a wizard that never opened would pass, as most checks are inside `steps`.
        EXPECT_EQ(1u, driver.Handled());
        EXPECT_EQ(0u, driver.Unexpected());
        return result;
    }

    TKTest::CWizardRig m_Rig;
};

} // namespace

TEST_F(GuiWizard, EachPageWritesItsChoiceIntoTheDocumentAndFinishEndsIt)
{
    // The wizard writes into this same object, so the pointer shows each choice while the pages
    // are still open.
    COptions* options = m_Rig.Doc().GetOptions();
    // The start value matters: a single click on page 4 is expected to turn it to 0.
    ASSERT_EQ(1, options->m_nAnimation);
    TKTest::CHelpRecorder help;
    TKTest::CMsgBoxRecorder boxes;
    const int result = Run([&](HWND wizard) {
        ASSERT_NE(nullptr, Wizard(wizard));
        // Page 1: no Back; German at once on the page and the buttons.
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(wizard, CDlgWizard::ID_BACK)));
        EXPECT_TRUE(IsWindowVisible(Page(wizard, 1)));
        ChooseLanguage(wizard, L"German");
        EXPECT_STREQ(L"German", options->m_Language.GetW());
        EXPECT_EQ(LangText(L"German", "Next"), TKTest::ItemText(wizard, CDlgWizard::ID_NEXT));
        EXPECT_EQ(LangText(L"German", "CurrentLanguage") + L" " + LangText(L"German", "German"),
                  TKTest::ItemText(Page(wizard, 1), CDlgWizardLanguage::ID_LABEL));
        EXPECT_EQ(LangText(L"German", "Wizard") + L": " + LangText(L"German", "Language"),
                  TKTest::WindowText(wizard));
        // The first of the two help pages expected at the end; the WM_HELP sent to page 3 gives
        // the second.
        Click(wizard, 9);

        // Page 2: a nick that cannot name files is refused with its reason.
        Next(wizard);
        HWND user = Page(wizard, 2);
        EXPECT_TRUE(IsWindowVisible(user));
        EXPECT_FALSE(IsWindowVisible(Page(wizard, 1)));
        EXPECT_EQ(L"Guest", TKTest::ItemText(user, 4032));
        // Each of the three leaves the wizard on page 2 and adds one box. The boxes are compared
        // in this order after the run.
        for (const wchar_t* bad : {L"", L"a/b", L"CON"}) {
            SetEdit(user, 4032, bad);
            Next(wizard);
            EXPECT_EQ(2, Wizard(wizard)->GetPage()) << TKTest::Narrow(bad);
        }
        // These three fields become the nick, the full name and the description of the document's
        // header.
        SetEdit(user, 4032, L"Ann");
        SetEdit(user, 4035, L"Ann Lee");
        SetEdit(user, 4037, L"Types daily");
        Next(wizard);

        // Page 3: the second keyboard, drawn at once.
        EXPECT_EQ(3, Wizard(wizard)->GetPage());
        HWND keyboard = Page(wizard, 3);
        auto* keys = dynamic_cast<CDlgWizardKeyboard*>(Wizard(wizard)->GetPageDlg(3));
        ASSERT_NE(nullptr, keys);
        ASSERT_NE(nullptr, keys->GetpView());
        // Guards the index 1 used below.
        ASSERT_GE(keys->GetNames().size(), 2u);
        ChooseKeyboard(keyboard, 1);
        EXPECT_EQ(keys->GetNames()[1], options->m_Keyboard.GetW());
        // The view has to follow the option at once, without leaving the page.
        EXPECT_STREQ(options->m_Keyboard.GetW(), keys->GetpView()->GetName());
        // What F1 sends a page.
        HELPINFO info = {sizeof(info)};
        SendMessageW(keyboard, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));

        // Page 4: the animation off, in the view too.
        Next(wizard);
        auto* view = dynamic_cast<CDlgWizardView*>(Wizard(wizard)->GetPageDlg(4));
        ASSERT_NE(nullptr, view);
        ASSERT_NE(nullptr, view->GetpView());
        EXPECT_EQ(1, view->GetpView()->GetFlagAnimation());
        Click(view->GetHandle(), CDlgWizardView::ID_ANIMATION);
        EXPECT_EQ(0, options->m_nAnimation);
        EXPECT_EQ(0, view->GetpView()->GetFlagAnimation());

        // Page 5: words per minute; "Next" reads "Finish".
        Next(wizard);
        EXPECT_EQ(LangText(L"German", "Finish"), TKTest::ItemText(wizard, CDlgWizard::ID_NEXT));
        // The two buttons exclude each other: 4047 gives WPM 1 and CPM 0, 4049 the reverse. The
        // third click returns to WPM, the state expected after Finish.
        Click(Page(wizard, 5), 4047);
        EXPECT_EQ(1, options->m_nSpeedWPM);
        EXPECT_EQ(0, options->m_nSpeedCPM);
        Click(Page(wizard, 5), 4049);
        EXPECT_EQ(0, options->m_nSpeedWPM);
        EXPECT_EQ(1, options->m_nSpeedCPM);
        Click(Page(wizard, 5), 4047);
        // Back and forth again: page 1 loads the options' language.
        for (int step = 0; step < 4; ++step)
            Click(wizard, CDlgWizard::ID_BACK);
        // Four steps back from page 5.
        EXPECT_EQ(1, Wizard(wizard)->GetPage());
        for (int step = 0; step < 4; ++step)
            Next(wizard);
        // Four steps have led from page 1 to page 5 again, so this fifth press is Finish. The nick
        // check on page 2 was passed once more with "Ann" and adds no box.
        Next(wizard);
    });
    EXPECT_EQ(1, result);
    const CHeaderDoc* header = m_Rig.Doc().GetHeader();
    EXPECT_STREQ(L"Ann", header->GetNick());
    EXPECT_STREQ(L"Ann Lee", header->GetFullName());
    EXPECT_STREQ(L"Types daily", header->GetDescription());
    EXPECT_EQ(1, options->m_nSpeedWPM);
    EXPECT_EQ(0, options->m_nSpeedCPM);

    ASSERT_EQ(3u, boxes.Calls().size());
    EXPECT_EQ(L"User Nick is Empty", boxes.Calls()[0].text);
    EXPECT_EQ(L"User is Empty", boxes.Calls()[0].caption);
    // An empty nick has a text and caption of its own; for the other two the box must show exactly
    // what GetNickError gives.
    EXPECT_EQ(std::wstring(CHeaderDoc::GetNickError(L"a/b")), boxes.Calls()[1].text);
    EXPECT_EQ(std::wstring(CHeaderDoc::GetNickError(L"CON")), boxes.Calls()[2].text);
    EXPECT_EQ(std::vector<std::wstring>({L"manual-dialog-wizard.html", L"manual-dialog-wizard.html"}),
              help.Pages());
}

// A result of 0 does not mean the choices are dropped: after Esc or the close box the language and
// an acceptable nick stay in the document. A refused nick leaves the former one, here Guest.
TEST_F(GuiWizard, EveryEndingKeepsTheChoicesAndNeverANickThatCannotBeSaved)
{
    // Another user's files: the wizard may not take that nick.
    CHeaderDoc other;
    // The last case types "zoe" for this "Zoe" and is still refused, so a difference in case does
    // not make a nick free.
    other.SetNick(L"Zoe");
    ASSERT_EQ(1, m_Rig.App().CreateUser(&other));
    const struct {
        const char* name;
        int lastPage; // the page the wizard is ended on
        const wchar_t* nick;
        UINT end; // a key, or WM_CLOSE for the close box
        const wchar_t* kept;
        int result;
        size_t boxes; // refusals of the nick
    } cases[] = {
        {"Esc on the view page", 4, L"Bob", VK_ESCAPE, L"Bob", 0, 0},
        {"close box on the statistics page", 5, L"Cy", WM_CLOSE, L"Cy", 0, 0},
        {"Enter on the last page", 5, L"Dee", VK_RETURN, L"Dee", 1, 0},
        {"close box with an empty nick", 2, L"", WM_CLOSE, L"Guest", 0, 1},
        {"Esc with another user's nick", 2, L"zoe", VK_ESCAPE, L"Guest", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases work on one document. Without this reset the fourth case would find "Dee" from
        // the third instead of Guest, and French would already be set before it is chosen.
        m_Rig.Doc().GetHeader()->SetNick(L"Guest");
        m_Rig.Doc().GetOptions()->m_Language = L"English";
        TKTest::CMsgBoxRecorder boxes;
        const int result = Run([&](HWND wizard) {
            ChooseLanguage(wizard, L"French");
            Next(wizard);
            SetEdit(Page(wizard, 2), 4032, c.nick);
            // One Next for each page to pass: for page 4 the loop runs twice, for page 5 three
            // times, for page 2 not at all.
            for (int page = 2; page < c.lastPage; ++page)
                Next(wizard);
            // A nick the wizard refuses keeps it on the user page.
            if (c.lastPage == 2)
                Next(wizard);
            // For the refused nicks this shows that the extra Next did not leave page 2.
            EXPECT_EQ(c.lastPage, Wizard(wizard)->GetPage());
            // Handled by the wizard's own loop, after this action.
            SetFocus(GetDlgItem(wizard, CDlgWizard::ID_NEXT));
            // The close box has no key, so its message is posted to the wizard directly.
            if (c.end == WM_CLOSE)
                PostMessageW(wizard, WM_CLOSE, 0, 0);
            else
                TKTest::PressDialogKey(wizard, c.end);
        });
        EXPECT_EQ(c.result, result);
        EXPECT_STREQ(c.kept, m_Rig.Doc().GetHeader()->GetNick());
        EXPECT_STREQ(L"French", m_Rig.Doc().GetOptions()->m_Language.GetW());
        // The one box in the last two cases comes from pressing Next. Ending the wizard with the
        // bad nick still in the field must not add another.
        EXPECT_EQ(c.boxes, boxes.Calls().size());
    }
}

TEST_F(GuiWizard, EveryPageFitsItsTextsInEveryLanguage)
{
    for (const wchar_t* language : kLanguages) {
        SCOPED_TRACE(TKTest::Narrow(language));
        // Set before the run, because the wizard takes its language from the options.
        m_Rig.Doc().GetOptions()->m_Language = language;
        Run([&](HWND wizard) {
            // The Next in the last pass is pressed on the last page and so finishes the wizard; no
            // other ending is needed. The nick stays as the document has it, which lets page 2 be
            // passed.
            for (int page = 1; page <= CDlgWizard::PAGE_COUNT; ++page) {
                EXPECT_EQ(std::vector<std::string>(), TKTest::ClippedTexts(wizard)) << page;
                TKTest::Shoot(wizard, L"wizard-" + std::to_wstring(page) + L"-" + language);
                Next(wizard);
            }
        });
    }
}

// The first start of the program on a clean account, through the start-up.
TEST(GuiFirstStart, TheWizardsChoicesEndUpInTheUsersFilesAndTheSettings)
{
    // StartApp is not called here: InitInstance below is the start being tested.
    TKTest::CWizardRig rig(true);
    CTastiroApp& app = rig.App();
    // In place before InitInstance, since the wizard opens during that call.
    CModalDriver driver({[&](HWND wizard) {
        ChooseLanguage(wizard, L"Spanish");
        Next(wizard);
        SetEdit(Page(wizard, 2), 4032, L"Ann");
        SetEdit(Page(wizard, 2), 4035, L"Ann Lee");
        Next(wizard);
        // Position 2 is the third keyboard, found again as "Type #3" in the saved options.
        ChooseKeyboard(Page(wizard, 3), 2);
        Next(wizard);
        Click(Page(wizard, 4), CDlgWizardView::ID_ANIMATION);
        Next(wizard);
        Click(Page(wizard, 5), 4047);
        Next(wizard);
    }});
    // The main window, once it shows, is closed.
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR, DWORD) {
        HWND main = FindWindowW(L"TASTIRO", nullptr);
        if (main && IsWindowVisible(main))
            PostMessageW(main, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(0, app.InitInstance(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOW));
    // Stopped here so that it cannot close the main window of a later test.
    KillTimer(nullptr, timer);
    EXPECT_EQ(1u, driver.Handled());

    TK::CIniTable ini;
    // From here on everything is read from disk into new objects, so the checks show what was
    // saved and not what the application still holds in memory.
    ASSERT_EQ(1, ini.Load(rig.Folders().IniFile().c_str()));
    EXPECT_STREQ(L"Ann", ini.GetW("User"));
    EXPECT_STREQ(L"0", ini.GetW("ShowWizard"));
    CTastiroDoc saved;
    // The three file names are built from the nick typed in the wizard.
    ASSERT_EQ(1, saved.Load(rig.Folders().UserFile(L"Ann.sta").c_str(),
                            rig.Folders().UserFile(L"Ann.opt").c_str(),
                            rig.Folders().UserFile(L"Ann.pla").c_str()));
    EXPECT_STREQ(L"Ann", saved.GetHeader()->GetNick());
    EXPECT_STREQ(L"Ann Lee", saved.GetHeader()->GetFullName());
    const COptions* options = saved.GetOptions();
    EXPECT_STREQ(L"Spanish", options->m_Language.GetW());
    EXPECT_STREQ(L"Type #3", options->m_Keyboard.GetW());
    // One click on page 4 turned it off, as in the test of the single pages.
    EXPECT_EQ(0, options->m_nAnimation);
    EXPECT_EQ(1, options->m_nSpeedWPM);
    EXPECT_EQ(0, options->m_nSpeedCPM);
}
