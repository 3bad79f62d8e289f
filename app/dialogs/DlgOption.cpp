/*
 * Runs the options dialog around one working copy of the document's options, which the pages share
 * by pointer. Choosing a tree item leads through OnNotify to SelectPage, which creates the page on
 * first use, hides the others and shows it again so that it refills itself. DoApply copies the
 * working copy into the document, while OnRestore goes the other way: it resets the document and
 * copies the result back. The copy must exist before the first page is made, and it is later
 * assigned in place, never replaced, so that the pages' pointers stay valid.
 */
#include "app/dialogs/DlgOption.h"

#include "app/core/HelpFile.h"
#include "app/core/MainWnd.h"
#include "app/core/Options.h"
#include "app/core/TastiroApp.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DlgOptGeneral.h"
#include "app/dialogs/DlgOptHotKey.h"
#include "app/dialogs/DlgOptKeyboard.h"
#include "app/dialogs/DlgOptLanguage.h"
#include "app/dialogs/DlgOptSkin.h"
#include "app/dialogs/DlgOptSound.h"
#include "app/dialogs/DlgOptStatistic.h"
#include "app/dialogs/DlgOptUsers.h"
#include "app/res/Resource.h"

#include "tkbase/IniTable.h"
#include "tkui/DialogTools.h"
#include "tkui/TreeItems.h"

#include <commctrl.h>

#include <algorithm>

// Counts from 1, unlike the arrays indexed with it. It changes only in SelectPage, once the page
// exists, so it stays within 1 to PAGE_COUNT.
int CDlgOption::s_nPage = CDlgOption::PAGE_GENERAL;

namespace {

// Tree order, text key and help page of every page number.
const int TREE_ORDER[] = {
    CDlgOption::PAGE_GENERAL, CDlgOption::PAGE_SKINS,    CDlgOption::PAGE_KEYBOARD,
    CDlgOption::PAGE_HOTKEYS, CDlgOption::PAGE_LANGUAGE, CDlgOption::PAGE_USERS,
    CDlgOption::PAGE_SOUND,   CDlgOption::PAGE_STATISTIC,
};

// Row order has to follow the page enum, since a page is looked up at its number minus one:
// PAGE_SOUND is 3 and reads row 2. The order in the tree is free and comes from TREE_ORDER.
const struct {
    const char* key;
    const wchar_t* help;
} PAGES[CDlgOption::PAGE_COUNT] = {
    {"General", L"manual-options-general.html"},
    {"Skins", L"manual-options-skins.html"},
    {"Sound", L"manual-options-sounds.html"},
    {"Statistic", L"manual-options-statictics.html"},
    {"Keyboard", L"manual-options-keyboard.html"},
    {"HotKeys", L"manual-options-shortcuts.html"},
    {"Language", L"manual-options-languages.html"},
    {"Users", L"manual-options-users.html"},
};

// Shows the wait cursor for the length of a scope and puts the former one back on every way out,
// early returns included. Copying is disabled because a second object would restore the cursor
// again.
class CWaitCursor {
public:
    CWaitCursor() : m_hOld(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    ~CWaitCursor() { SetCursor(m_hOld); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    HCURSOR m_hOld;
};

} // namespace

CDlgOption::CDlgOption(CMainWnd* mainWnd)
    : CDialogColor(IDD_OPTIONS, mainWnd ? mainWnd->GetHandle() : nullptr,
                   CDlgOptionChild::BACKGROUND),
      m_pMainWnd(mainWnd), m_pApp(mainWnd ? mainWnd->GetpApp() : nullptr),
      m_pDoc(mainWnd ? mainWnd->GetpDoc() : nullptr)
{
}

CDlgOption::~CDlgOption() = default;

INT_PTR CDlgOption::DoModal()
{
    // Without a main window there is no document, and OnInitDialog and the handlers use m_pDoc
    // unchecked, so the dialog must not open.
    if (!m_pDoc)
        return 0;
    return CDialogColor::DoModal(GetModuleHandleW(nullptr));
}

INT_PTR CDlgOption::OnInitDialog()
{
    // Made before the tree selection below, which can already lead to SelectPage and so hand this
    // pointer to a page.
    m_pOptions.reset(new COptions(*m_pDoc->GetOptions()));
    RECT own = {};
    GetWindowRect(m_hWnd, &own);
    const TK::CRect place = m_pDoc->GetWinPos()->GetRect(CWinPos::DLG_OPTIONS, TK::CRect(own));
    // Only the position is taken (the size is the template's), kept on the
    // screen it is nearest to: a screen may have gone since.
    POINT corner = {place.left, place.top};
    MONITORINFO screen = {sizeof(screen)};
    RECT at = {place.left, place.top, place.left + own.right - own.left,
               place.top + own.bottom - own.top};
    // With a work area from 0 to 1920 and a dialog 600 wide, a stored left of 1800 becomes 1320
    // and one of -50 becomes 0. The lower limit is applied last, so a dialog larger than the area
    // keeps its top left corner visible.
    if (GetMonitorInfoW(MonitorFromRect(&at, MONITOR_DEFAULTTONEAREST), &screen)) {
        const RECT& work = screen.rcWork;
        corner.x = std::max(work.left, std::min(corner.x, work.right - (at.right - at.left)));
        corner.y = std::max(work.top, std::min(corner.y, work.bottom - (at.bottom - at.top)));
    }
    SetWindowPos(m_hWnd, nullptr, corner.x, corner.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The items must exist before OnTranslate, which sets their texts, and before the selection of
    // the last page.
    FillTree();
    OnTranslate();
    TK::SelectTreeItem(GetDlgItem(m_hWnd, IDC_OPT_TREE), static_cast<long>(s_nPage));
    // The selection notice does not come when the item was selected already.
    if (!GetPage(s_nPage))
        SelectPage(s_nPage);
    return 1;
}

void CDlgOption::FillTree()
{
    HWND tree = GetDlgItem(m_hWnd, IDC_OPT_TREE);
    TreeView_DeleteAllItems(tree);
    // Each item carries its page number as data; OnNotify reads it back, and the selection and the
    // texts find their item by it.
    for (int page : TREE_ORDER)
        TK::AddTreeItem(tree, Lang(PAGES[page - 1].key).c_str(), static_cast<unsigned long>(page),
                        TVI_ROOT, TVI_LAST, 0ul);
}

void CDlgOption::OnTranslate()
{
    SetWindowTextW(Lang("Options").c_str());
    static const struct {
        int id;
        const char* key;
    } texts[] = {{IDOK, "Ok"}, {IDCANCEL, "Cancel"}, {ID_APPLY, "Apply"},
                 {ID_HELP, "CallHelp"}, {IDC_OPT_RESTORE, "Restore"}};
    for (const auto& text : texts)
        ::SetWindowTextW(GetDlgItem(m_hWnd, text.id), Lang(text.key).c_str());
    HWND tree = GetDlgItem(m_hWnd, IDC_OPT_TREE);
    for (int page = 1; page <= PAGE_COUNT; ++page) {
        std::wstring text = Lang(PAGES[page - 1].key);
        // Changes the text of the existing item and does not rebuild the tree, so the selection
        // survives a language change.
        TK::SetTreeItemText(tree, static_cast<long>(page), &text[0]);
    }
}

void CDlgOption::Retranslate()
{
    OnTranslate();
    for (auto& page : m_pPages)
        if (page && page->GetHandle()) {
            // Pages not created yet are skipped, as they have no window to translate. Hidden ones
            // get new texts but no refill, because SelectPage makes them fill when they are shown.
            page->OnTranslate();
            if (IsWindowVisible(page->GetHandle()))
                page->Fill();
        }
}

const TK::CIniTable* CDlgOption::GetpLangTable() const
{
    return m_pMainWnd ? m_pMainWnd->GetpLangTable() : nullptr;
}

std::wstring CDlgOption::Lang(const char* key) const
{
    const TK::CIniTable* table = GetpLangTable();
    return table ? table->GetW(key) : std::wstring();
}

CDlgOptionChild* CDlgOption::NewPage(int page)
{
    // The caller owns the page returned, but the page only borrows the options. That is why the
    // dialog assigns new values to the copy and keeps the object itself.
    COptions* options = m_pOptions.get();
    switch (page) {
    case PAGE_GENERAL:
        return new CDlgOptGeneral(this, options);
    case PAGE_SKINS:
        return new CDlgOptSkin(this, options);
    case PAGE_SOUND:
        return new CDlgOptSound(this, options);
    case PAGE_STATISTIC:
        return new CDlgOptStatistic(this, options);
    case PAGE_KEYBOARD:
        return new CDlgOptKeyboard(this, options);
    case PAGE_HOTKEYS:
        return new CDlgOptHotKey(this, options);
    case PAGE_LANGUAGE:
        return new CDlgOptLanguage(this, options);
    default:
        return new CDlgOptUsers(this, options);
    }
}

CDlgOptionChild* CDlgOption::GetPage(int page) const
{
    return page >= 1 && page <= PAGE_COUNT ? m_pPages[page - 1].get() : nullptr;
}

void CDlgOption::SelectPage(int page)
{
    if (page < 1 || page > PAGE_COUNT)
        page = PAGE_GENERAL;
    CWaitCursor wait;
    std::unique_ptr<CDlgOptionChild>& slot = m_pPages[page - 1];
    if (!slot) {
        RECT place = {};
        HWND frame = GetDlgItem(m_hWnd, IDC_OPT_PAGE);
        GetWindowRect(frame, &place);
        // The placeholder's rectangle is in screen coordinates; both its corners are converted to
        // the dialog's client area, where the page is placed.
        MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&place), 2);
        slot.reset(NewPage(page));
        // On failure the slot is emptied again, so a later selection can retry. s_nPage and the
        // page shown so far stay unchanged.
        if (!slot->CreatePage(place)) {
            slot.reset();
            return;
        }
    }
    s_nPage = page;
    for (int other = 1; other <= PAGE_COUNT; ++other) {
        CDlgOptionChild* child = m_pPages[other - 1].get();
        if (!child || other == page)
            continue;
        child->ShowWindow(SW_HIDE);
    }
    // The users page is left out, as it works on the application's users and not on the working
    // copy.
    if (page != PAGE_USERS)
        slot->SetpOptions(m_pOptions.get());
    // Shown again even when it was visible: it fills itself from the copy.
    if (IsWindowVisible(slot->GetHandle()))
        slot->ShowWindow(SW_HIDE);
    slot->ShowWindow(SW_SHOW);
}

INT_PTR CDlgOption::OnNotify(WPARAM, LPARAM lParam)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom == IDC_OPT_TREE && header->code == TVN_SELCHANGEDW) {
        const NMTREEVIEWW* change = reinterpret_cast<const NMTREEVIEWW*>(lParam);
        const int page = static_cast<int>(change->itemNew.lParam);
        // A notice for the page already on view is ignored, which avoids filling it twice. A page
        // that is current but missing or hidden is still selected.
        if (page != s_nPage || !GetPage(page) || !IsWindowVisible(GetPage(page)->GetHandle()))
            SelectPage(page);
    }
    return 0;
}

INT_PTR CDlgOption::OnCommand(UINT code, UINT id, HWND control)
{
    switch (id) {
    case IDOK:
    case IDCANCEL:
        // The position is stored before the base class handles the button, while the window still
        // exists; it is kept after Cancel as well.
        StoreRect();
        break;
    case IDC_OPT_RESTORE:
        OnRestore();
        return 1;
    default:
        break;
    }
    return CDialogColor::OnCommand(code, id, control);
}

void CDlgOption::StoreRect()
{
    RECT own = {};
    GetWindowRect(m_hWnd, &own);
    m_pDoc->GetWinPos()->SetRect(CWinPos::DLG_OPTIONS, TK::CRect(own));
}

INT_PTR CDlgOption::OnHelp()
{
    ShowHelpPage(PAGES[s_nPage - 1].help);
    return 1;
}

void CDlgOption::DoApply()
{
    CDialogColor::DoApply();
    // The page is missing when it was never shown, and then there is no choice to take over. This
    // step comes before the copy below, so that what it changes in the working copy reaches the
    // document too.
    if (CDlgOptLanguage* language = static_cast<CDlgOptLanguage*>(GetPage(PAGE_LANGUAGE)))
        language->ApplyLanguage();
    *m_pDoc->GetOptions() = *m_pOptions;
    if (m_pMainWnd)
        m_pMainWnd->ApplyOptions();
}

void CDlgOption::OnRestore()
{
    CWaitCursor wait;
    // Works on the document directly and saves the user at once, so a later Cancel does not bring
    // the old options back.
    m_pDoc->GetOptions()->Reset();
    if (m_pApp)
        m_pApp->SaveUser();
    // Remembered before the copy is overwritten, as it is the only way to tell afterwards whether
    // the language changed.
    const std::wstring language = m_pOptions->m_Language.GetW();
    *m_pOptions = *m_pDoc->GetOptions();
    SetApply(FALSE);
    if (m_pMainWnd)
        m_pMainWnd->ApplyOptions();
    // A language reset changes the texts of the dialog as well.
    if (language != m_pOptions->m_Language.GetW())
        Retranslate();
    TK::SelectTreeItem(GetDlgItem(m_hWnd, IDC_OPT_TREE), static_cast<long>(PAGE_GENERAL));
    // Called explicitly because the tree sends no notice when the general item was selected
    // already, and the page would then go on showing the old values.
    SelectPage(PAGE_GENERAL);
}

void CDlgOption::ReloadOptions()
{
    *m_pOptions = *m_pDoc->GetOptions();
    // The copy and the document are equal again, so there is nothing to apply. The pages are not
    // refilled here; the users page calls Retranslate afterwards for that.
    SetApply(FALSE);
}

void CDlgOption::OnDestroy()
{
    // Only the page windows end here, before the base class does its own part; the page objects
    // stay in m_pPages until the dialog object is destroyed.
    for (auto& page : m_pPages)
        if (page && page->GetHandle())
            page->DestroyWindow();
    CDialogColor::OnDestroy();
}
