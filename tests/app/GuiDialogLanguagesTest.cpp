// The results, about and feedback dialogs in every shipped language: no
// label, button or tab too narrow for its text. With TASTIRO_SHOTS set to
// a host folder, each dialog is also saved there as a PNG to look at.
#include "tests/app/DialogRig.h"
#include "tests/app/TypingRig.h"
#include "tests/support/GuiTest.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TestText.h"
#include "tests/support/UnixCommand.h"

#include "app/dialogs/DlgResults.h"
#include "app/res/Resource.h"

#include "tkui/Tab.h"
#include "tkui/TabCtrl.h"
#include "tkui/GdiTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using TKTest::Ch;
using TKTest::CModalDriver;
using TKTest::CTypingRig;

namespace {

// For each language a table of texts is loaded and handed to the main window of the typing rig,
// and the dialogs that this window opens are measured while they are on the screen. The handlers
// given to CModalDriver do the checks and then close their dialog, because the key press or
// command that opened it returns only after that. Control texts go through TKTest::ClippedTexts,
// tab labels through ClippedTabs, which measures them here. Shoot only takes pictures, so the
// assertions are the same with and without a folder for them.
const wchar_t* const kLanguages[] = {L"English", L"German", L"French", L"Spanish"};

enum { TAB_LABEL_X = 28 }; // where a tab's label starts

// The dialog as the screen shows it, into TASTIRO_SHOTS when that is set.
void Shoot(HWND dialog, const std::wstring& name)
{
    const char* folder = std::getenv("TASTIRO_SHOTS");
    if (!folder || !*folder)
        return;
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The condition is false throughout, so this is a plain wait of 300 ms with messages still
    // handled. The picture comes from the X root window, so the redraw needs time to reach the
    // screen.
    TKTest::PumpUntil([] { return false; }, 300);
    RECT r = {};
    GetWindowRect(dialog, &r);
    // The geometry is width x height + left + top: a dialog from (50, 60) to (450, 360) gives
    // "400x300+50+60".
    const std::string crop = std::to_string(r.right - r.left) + "x" +
                             std::to_string(r.bottom - r.top) + "+" + std::to_string(r.left) +
                             "+" + std::to_string(r.top);
    const std::string file = std::string(folder) + "/" + TKTest::Narrow(name) + ".png";
    // The whole screen is captured and cut to the dialog, so a window lying over it would be in
    // the picture too. The exit code is ignored: a picture that fails does not fail the test.
    TKTest::RunUnixCommand(
        {"sh", "-c", "xwd -root -display \"$DISPLAY\" | /usr/bin/convert xwd:- -crop " + crop +
                         " +repage '" + file + "'"});
}

// The tab labels of the results that do not fit their tabs.
std::vector<std::string> ClippedTabs(CDlgResults& results)
{
    std::vector<std::string> clipped;
    TK::CTabCtrl* tabs = results.GetTabCtrl();
    for (size_t n = 0; tabs && n < tabs->GetCount(); ++n) {
        HWND tab = tabs->GetTab(n)->GetHandle();
        const std::wstring text = TKTest::WindowText(tab);
        TK::CWindowDC dc(tab);
        TK::CDCState state(dc.Get());
        // The measured width depends on the font in the DC, so it has to be selected before the
        // text is measured.
        SelectObject(dc.Get(), GetStockObject(DEFAULT_GUI_FONT));
        SIZE size = {};
        GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size);
        RECT client = {};
        GetClientRect(tab, &client);
        // Four pixels stay free at the right. In a tab 100 pixels wide a text of 68 still fits (28
        // + 68 = 96), one of 69 is reported.
        if (TAB_LABEL_X + size.cx > client.right - 4)
            clipped.push_back(TKTest::Narrow(text));
    }
    return clipped;
}

// The layout simulator is declared first, so it exists before the rig is fetched and is destroyed
// after the rig is released. The rig is held by reference and has to be released by hand; the rich
// edit library is given back after it.
class GuiDialogLanguages : public testing::Test {
protected:
    GuiDialogLanguages() : m_Rig(CTypingRig::Get()), m_hRichEdit(LoadLibraryW(L"RichEd20")) {}
    ~GuiDialogLanguages() override
    {
        CTypingRig::Release();
        FreeLibrary(m_hRichEdit);
    }

    TKTest::CLayoutSimulator m_Sim;
    CTypingRig& m_Rig;
    HMODULE m_hRichEdit; // the program loads it at start
};

} // namespace

TEST_F(GuiDialogLanguages, EveryTextFitsItsControl)
{
    for (const wchar_t* language : kLanguages) {
        SCOPED_TRACE(TKTest::Narrow(language));
        TK::CIniTable lang;
        ASSERT_TRUE(TKTest::LoadLanguage(lang, language));
        m_Rig.Start({L"The quick brown fox", L"jumps"});
        TKTest::CopyProgramFiles(m_Rig);
        m_Rig.Main().SetpLangTable(&lang);
        const std::wstring name(language);

        // The first attempt shows its marks and characters, the second the
        // comparison.
        auto results = [&](HWND dialog, bool first) {
            CDlgResults* dlg = dynamic_cast<CDlgResults*>(TK::CMapDlg::Lookup(dialog));
            // A failed assertion leaves only this lambda. The calling handler still presses
            // Return, so the dialog does not stay open and block the test.
            ASSERT_NE(nullptr, dlg);
            // Compared with an empty list instead of tested for emptiness, so that a failure
            // prints the clipped texts.
            EXPECT_EQ(std::vector<std::string>(), TKTest::ClippedTexts(dialog));
            EXPECT_EQ(std::vector<std::string>(), ClippedTabs(*dlg));
            // The three buttons side by side, none over another.
            RECT left = TKTest::ItemRect(dialog, IDOK);
            RECT middle = TKTest::ItemRect(dialog, IDC_RECORDS);
            RECT right = TKTest::ItemRect(dialog, IDCANCEL);
            EXPECT_LT(left.right, middle.left);
            EXPECT_LT(middle.right, right.left);
            if (!first) {
                Shoot(dialog, L"results-statistic-" + name);
                return;
            }
            SendMessageW(dialog, WM_COMMAND, IDC_TAB_TEXT, 0);
            Shoot(dialog, L"results-text-" + name);
            SendMessageW(dialog, WM_COMMAND, IDC_TAB_CHARACTERS, 0);
            Shoot(dialog, L"results-characters-" + name);
        };
        {
            // Two attempts, the first with errors.
            CModalDriver driver({[&](HWND d) {
                                     results(d, true);
                                     TKTest::PressDialogKey(d, VK_RETURN);
                                 },
                                 [&](HWND d) {
                                     results(d, false);
                                     TKTest::PressDialogKey(d, VK_RETURN);
                                 }});
            for (const wchar_t* attempt : {L"Tha quick brawn fox", L"The quick brown fox"}) {
                m_Rig.Press(Ch(L'q')); // the pause ends
                for (const wchar_t* c = attempt; *c; ++c) {
                    m_Rig.Press(Ch(*c));
                    // A wrong key does not move the lesson on, so the right one follows it. "Tha
                    // quick brawn fox" differs at positions 2 and 12: 'a' is followed by 'e',
                    // later 'a' by 'o', which makes two errors. The second attempt differs
                    // nowhere.
                    if (c[0] != L"The quick brown fox"[c - attempt])
                        m_Rig.Press(Ch(L"The quick brown fox"[c - attempt]));
                }
            }
            // Without this count, an attempt that opened no dialog would pass with nothing
            // checked.
            EXPECT_EQ(2u, driver.Handled());
        }
        {
            CModalDriver driver({[&](HWND about) {
                                     EXPECT_EQ(std::vector<std::string>(),
                                               TKTest::ClippedTexts(about));
                                     Shoot(about, L"about-" + name);
                                     TKTest::ClickDialogButton(about, IDC_FEEDBACK);
                                 },
                                 [&](HWND form) {
                                     EXPECT_EQ(std::vector<std::string>(),
                                               TKTest::ClippedTexts(form));
                                     Shoot(form, L"feedback-" + name);
                                     TKTest::PressDialogKey(form, VK_ESCAPE);
                                     // Then the about box, once it runs again.
                                     PostMessageW(GetWindow(form, GW_OWNER), WM_COMMAND,
                                                  IDCANCEL, 0);
                                 }});
            // This command opens the about box and returns once it is closed. The feedback form
            // opens from inside the first handler's click, so both handlers run during this one
            // call.
            m_Rig.Main().OnCommand(0, 609, nullptr);
            EXPECT_EQ(2u, driver.Handled());
        }
    }
}
