/*
 * Offers the interface languages as a list with icons and switches the program to the chosen one.
 * OnInitDialog reads the names and their icons into two vectors that share one index, and each row
 * carries that index. A selection reaches OnNotify, which stores the name in the options and posts
 * a command to the page. OnCommand then runs OnActivatePage, which loads the language, translates
 * the page and the wizard and changes the icon. Translating fills the list again, so m_bInserting
 * marks the selections made by the code itself.
 */
#include "app/dialogs/DlgWizardLanguage.h"

#include "app/core/AppPaths.h"
#include "app/core/Options.h"
#include "app/core/TastiroApp.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DialogCommon.h"
#include "app/dialogs/DlgUserTools.h"
#include "app/dialogs/DlgWizard.h"

#include "tkbase/FileOperation.h"
#include "tkui/DialogTools.h"

#include <memory>
#include <string>

namespace {

const int ICON_SIZE = 32;

// A language name as a key of the language table (keys are ANSI).
std::string Key(const std::wstring& name)
{
    // The buffer starts zeroed and its last byte is held back from the conversion, so the key is
    // terminated even when the name does not fit.
    char key[MAX_PATH] = {};
    WideCharToMultiByte(CP_ACP, 0, name.c_str(), -1, key, MAX_PATH - 1, nullptr, nullptr);
    return key;
}

} // namespace

CDlgWizardLanguage::CDlgWizardLanguage(CDlgWizard* wizard, CTastiroDoc* doc)
    : CDlgWizardChild(IDD, wizard, doc), m_nChosen(-1), m_hImages(nullptr), m_hIcon(nullptr),
      m_bInserting(0)
{
}

CDlgWizardLanguage::~CDlgWizardLanguage()
{
    if (m_hImages)
        ImageList_Destroy(m_hImages);
    if (m_hIcon)
        DestroyIcon(m_hIcon);
}

INT_PTR CDlgWizardLanguage::OnInitDialog()
{
    wchar_t folder[MAX_PATH];
    if (GetPathLanguageFile(folder)) {
        std::unique_ptr<TK::CFileOperation> files(new TK::CFileOperation);
        files->Load(folder, L".ini");
        for (int n = 0; n < files->m_nCount; ++n)
            m_Names.push_back(files->m_Name[n]);
    }
    HWND list = Item(ID_LIST);
    ListView_SetExtendedListViewStyle(list, 0);
    LVCOLUMNW column = {};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = COLUMN_WIDTH;
    column.pszText = const_cast<wchar_t*>(L"");
    ListView_InsertColumn(list, 0, &column);
    m_hImages = ImageList_Create(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                                 ILC_COLOR24, static_cast<int>(m_Names.size()), 1);
    for (const std::wstring& name : m_Names) {
        wchar_t icon[MAX_PATH];
        const int added = GetPathLanguageIcon(icon, name.c_str()) &&
                          TK::AddIconToImageList(m_hImages, icon, ICON_SIZE, ICON_SIZE, 0);
        // An added image is the last in the list, so its index is the new count less one: the
        // fourth image gets 3. A name without an icon still gets its entry, -1, which keeps
        // m_Images in step with m_Names.
        m_Images.push_back(added ? ImageList_GetImageCount(m_hImages) - 1 : -1);
    }
    ListView_SetImageList(list, m_hImages, LVSIL_NORMAL);
    m_Label.SetColourBack(DIALOG_COLOUR);
    m_Label.SetHandle(m_hWnd, Item(ID_LABEL));
    return 1;
}

void CDlgWizardLanguage::InsertItems()
{
    HWND list = Item(ID_LIST);
    const std::wstring current = m_pDoc->GetOptions()->m_Language.GetW();
    // Inserting a selected row makes the list report a changed item during the call. The flag
    // keeps OnNotify from taking that for the user's choice.
    m_bInserting = 1;
    ListView_DeleteAllItems(list);
    for (size_t n = 0; n < m_Names.size(); ++n) {
        LVITEMW item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;
        item.iItem = static_cast<int>(n);
        // The list asks for the text through LVN_GETDISPINFOW when it needs it, and OnNotify looks
        // it up in the language table.
        item.pszText = LPSTR_TEXTCALLBACKW;
        item.iImage = m_Images[n] >= 0 ? m_Images[n] : I_IMAGENONE;
        item.lParam = static_cast<LPARAM>(n);
        // When no name equals the options' language, no row is selected and m_nChosen keeps its
        // former value, -1 at first.
        if (m_Names[n] == current) {
            item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
            m_nChosen = static_cast<int>(n);
        }
        ListView_InsertItem(list, &item);
    }
    m_bInserting = 0;
}

void CDlgWizardLanguage::SetLabel()
{
    const std::wstring text =
        Lang("CurrentLanguage") + L" " +
        Lang(Key(m_pDoc->GetOptions()->m_Language.GetW()).c_str());
    SetItemText(m_hWnd, ID_LABEL, text);
}

void CDlgWizardLanguage::OnTranslate()
{
    SetLabel();
    InsertItems();
}

INT_PTR CDlgWizardLanguage::OnNotify(WPARAM, LPARAM lParam)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom != ID_LIST)
        return 0;
    if (header->code == LVN_GETDISPINFOW) {
        NMLVDISPINFOW* info = reinterpret_cast<NMLVDISPINFOW*>(lParam);
        const size_t index = static_cast<size_t>(info->item.lParam);
        if ((info->item.mask & LVIF_TEXT) && index < m_Names.size()) {
            const std::wstring text = Lang(Key(m_Names[index]).c_str());
            // An empty lookup falls back to the name from the folder. The copy is cut to the
            // list's own buffer and stays terminated.
            lstrcpynW(info->item.pszText, text.empty() ? m_Names[index].c_str() : text.c_str(),
                      info->item.cchTextMax);
        }
        return 1;
    }
    if (header->code == LVN_ITEMCHANGED && !m_bInserting) {
        const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // The row that loses the selection reports a change too; only a row whose new state is
        // selected counts as a choice.
        if (!(change->uChanged & LVIF_STATE) || !(change->uNewState & LVIS_SELECTED) ||
            change->iItem < 0 || static_cast<size_t>(change->iItem) >= m_Names.size())
            return 0;
        m_nChosen = change->iItem;
        TK::CString& language = m_pDoc->GetOptions()->m_Language;
        // Choosing the language already in the options posts nothing, so the list is not filled
        // again without need.
        if (m_Names[static_cast<size_t>(m_nChosen)] != language.GetW()) {
            language = m_Names[static_cast<size_t>(m_nChosen)].c_str();
            // The list is filled again: not from inside its own notification.
            PostMessageW(m_hWnd, WM_COMMAND, ID_LIST, 0);
        }
    }
    return 0;
}

INT_PTR CDlgWizardLanguage::OnCommand(UINT code, UINT id, HWND control)
{
    if (id != ID_LIST)
        return CDlgWizardChild::OnCommand(code, id, control);
    OnActivatePage();
    return 1;
}

void CDlgWizardLanguage::OnActivatePage()
{
    // The language table comes first: the texts set below are looked up in it. The wizard is
    // translated too, since its own texts lie outside this page.
    if (CTastiroApp* app = m_pWizard->GetpApp())
        app->LoadLanguage(m_pDoc->GetOptions()->m_Language.GetW());
    OnTranslate();
    m_pWizard->OnTranslate();
    SetLabel();
    wchar_t path[MAX_PATH];
    HICON icon = GetPathLanguageIcon(path, m_pDoc->GetOptions()->m_Language.GetW())
                     ? LoadIconFile(path, ICON_SIZE)
                     : nullptr;
    // The control gets the new icon before the old one is destroyed, so it never shows a destroyed
    // handle. A null icon empties the control.
    SendDlgItemMessageW(m_hWnd, ID_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    if (m_hIcon)
        DestroyIcon(m_hIcon);
    m_hIcon = icon;
    m_Label.Invalidate(TRUE);
}

void CDlgWizardLanguage::OnDestroy()
{
    // Only takes the icon out of the control; the destructor destroys it through m_hIcon.
    SendDlgItemMessageW(m_hWnd, ID_ICON, STM_SETICON, 0, 0);
    CDlgWizardChild::OnDestroy();
}
