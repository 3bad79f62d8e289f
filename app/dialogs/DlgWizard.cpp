/*
 * Leads through its pages in one modal frame, all of them handed the same document. OnInitDialog
 * notes the nick it finds and makes all the pages at once; Next and Back then only change m_nPage
 * and call ShowPage, which swaps the visible page and renews the texts. Next leaves the user page
 * only with a usable nick that is not another user's, and OnDestroy puts the first nick back if a
 * bad one remains. The document must be set before the dialog runs, or no page is made.
 */
#include "app/dialogs/DlgWizard.h"

#include "app/core/HelpFile.h"
#include "app/core/TastiroApp.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DialogCommon.h"
#include "app/dialogs/DlgUserTools.h"
#include "app/dialogs/DlgWizardKeyboard.h"
#include "app/dialogs/DlgWizardLanguage.h"
#include "app/dialogs/DlgWizardStatistics.h"
#include "app/dialogs/DlgWizardUser.h"
#include "app/dialogs/DlgWizardView.h"

#include "tkbase/MsgBox.h"

namespace {

// The title key of each page.
const char* const kTitles[CDlgWizard::PAGE_COUNT] = {"Language", "Users", "Keyboard", "Animation",
                                                     "Statistic"};

} // namespace

CDlgWizard::CDlgWizard(HWND owner, CTastiroApp* app)
    // The frame in the pages' colour: the plain dialog's null brush would
    // leave it black.
    : CDialogColor(IDD, owner, DIALOG_COLOUR), m_pApp(app), m_pDoc(nullptr), m_nPage(PAGE_LANGUAGE)
{
}

CDlgWizard::~CDlgWizard() {}

INT_PTR CDlgWizard::DoModal()
{
    return CDialog::DoModal(GetModuleHandleW(nullptr));
}

// Pages count from 1 and slots from 0, so page 3 is in slot 2. A number outside the range gives
// null.
CDlgWizardChild* CDlgWizard::GetPageDlg(int page) const
{
    return page >= 1 && page <= PAGE_COUNT ? m_pPages[page - 1].get() : nullptr;
}

std::wstring CDlgWizard::Lang(const char* key) const
{
    return LangText(m_pApp ? m_pApp->GetLangTable() : nullptr, key);
}

INT_PTR CDlgWizard::OnInitDialog()
{
    if (!m_pDoc || !m_pApp)
        return 0;
    // Kept to tell an unchanged nick from a new one and to restore it in OnDestroy.
    m_StartNick = m_pDoc->GetHeader()->GetNick();
    m_pPages[PAGE_KEYBOARD - 1].reset(new CDlgWizardKeyboard(this, m_pDoc));
    m_pPages[PAGE_LANGUAGE - 1].reset(new CDlgWizardLanguage(this, m_pDoc));
    m_pPages[PAGE_USER - 1].reset(new CDlgWizardUser(this, m_pDoc));
    m_pPages[PAGE_VIEW - 1].reset(new CDlgWizardView(this, m_pDoc));
    m_pPages[PAGE_STATISTICS - 1].reset(new CDlgWizardStatistics(this, m_pDoc));
    for (int page : {PAGE_KEYBOARD, PAGE_LANGUAGE, PAGE_USER, PAGE_VIEW, PAGE_STATISTICS})
        m_pPages[page - 1]->CreatePage();
    m_nPage = PAGE_LANGUAGE;
    ShowPage();
    return 1;
}

void CDlgWizard::ShowPage()
{
    ::ShowWindow(GetDlgItem(m_hWnd, ID_BACK), m_nPage > 1 ? SW_SHOW : SW_HIDE);
    for (int page = 1; page <= PAGE_COUNT; ++page)
        if (page != m_nPage && m_pPages[page - 1])
            m_pPages[page - 1]->ShowWindow(SW_HIDE);
    if (CDlgWizardChild* shown = GetPageDlg(m_nPage))
        shown->ShowWindow(SW_SHOW);
    // Comes last because the title and the text of Next depend on m_nPage.
    OnTranslate();
}

void CDlgWizard::RefreshNextText()
{
    SetItemText(m_hWnd, ID_NEXT, Lang(IsFinish() ? "Finish" : "Next"));
}

int CDlgWizard::IsFinish() const
{
    return m_nPage == PAGE_COUNT ? 1 : 0;
}

int CDlgWizard::IsOtherUsersNick() const
{
    const CHeaderDoc* header = m_pDoc->GetHeader();
    // Compared without case, as Windows file names usually are: "Anna" changed to "anna" is still
    // the same user.
    if (_wcsicmp(header->GetNick(), m_StartNick.c_str()) == 0)
        return 0;
    wchar_t sta[MAX_PATH], opt[MAX_PATH], pla[MAX_PATH];
    // A nick from which no file names can be made does not count as another user's; CanLeavePage
    // and OnDestroy test for nick errors first.
    if (!header->GetFileNames(m_pApp->GetIniValue("UserPath"), sta, opt, pla))
        return 0;
    // One of the two files is enough; the name in opt is not tested.
    return GetFileAttributesW(sta) != INVALID_FILE_ATTRIBUTES ||
           GetFileAttributesW(pla) != INVALID_FILE_ATTRIBUTES;
}

int CDlgWizard::CanLeavePage()
{
    if (m_nPage != PAGE_USER)
        return 1;
    if (!CheckNickOrTell(m_hWnd, *m_pDoc->GetHeader()))
        return 0;
    // Saving under another user's nick would replace that user's files.
    if (IsOtherUsersNick()) {
        const std::wstring text =
            L"User '" + std::wstring(m_pDoc->GetHeader()->GetNick()) + L"' already exist in the list.";
        TK::MsgBox(m_hWnd, text.c_str(), L"User already exist", MB_OK);
        return 0;
    }
    return 1;
}

INT_PTR CDlgWizard::OnCommand(UINT code, UINT id, HWND control)
{
    if (id == ID_NEXT) {
        if (IsFinish()) {
            // Posted, so the closing command is handled only after this click has been dealt with.
            PostMessageW(m_hWnd, WM_COMMAND, ID_OK, 0);
            return 1;
        }
        // A refusal still answers 1: the command is handled and the page stays.
        if (!CanLeavePage())
            return 1;
        ++m_nPage;
        ShowPage();
        return 1;
    }
    if (id == ID_BACK) {
        // Back needs no check: a bad nick is never kept (OnDestroy), and
        // "Finish" lies behind the user page's "Next".
        if (m_nPage > 1) {
            --m_nPage;
            ShowPage();
        }
        return 1;
    }
    return CDialogColor::OnCommand(code, id, control);
}

void CDlgWizard::OnTranslate()
{
    SetWindowTextW((Lang("Wizard") + L": " + Lang(kTitles[m_nPage - 1])).c_str());
    SetItemText(m_hWnd, ID_HELP, Lang("Help"));
    SetItemText(m_hWnd, ID_BACK, Lang("Back"));
    RefreshNextText();
}

INT_PTR CDlgWizard::OnHelp()
{
    ShowHelpPage(L"manual-dialog-wizard.html");
    return 1;
}

void CDlgWizard::OnDestroy()
{
    // A wizard closed on the user page with a nick that cannot name files,
    // or that is another user's, leaves the nick it found; the other
    // choices stay.
    if (m_pDoc && m_pApp &&
        (CHeaderDoc::GetNickError(m_pDoc->GetHeader()->GetNick()) || IsOtherUsersNick()))
        m_pDoc->GetHeader()->SetNick(m_StartNick.c_str());
    // Only the windows go here; the page objects stay in m_pPages.
    for (auto& page : m_pPages)
        if (page)
            page->DestroyWindow();
    CDialogColor::OnDestroy();
}
