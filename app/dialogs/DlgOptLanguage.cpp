/*
 * Lists the language files with their icons and keeps three states apart: the list selection, the
 * working copy and the document. OnInitDialog loads m_Files and inserts rows without text,
 * OnTranslate names them, and Fill selects the copy's language. A click reaches OnNotify, which
 * writes only to the copy. ApplyLanguage later carries the choice to the document, reloads the
 * texts and has the dialog retranslated.
 */
#include "app/dialogs/DlgOptLanguage.h"

#include "app/core/AppPaths.h"
#include "app/core/Options.h"
#include "app/core/TastiroApp.h"
#include "app/core/TastiroDoc.h"
#include "app/dialogs/DlgOption.h"

#include "tkui/DialogTools.h"

#include <cwchar>
#include <string>

namespace {
const int COLUMN_WIDTH = 383;
}

CDlgOptLanguage::CDlgOptLanguage(CDlgOption* frame, COptions* options)
    : CDlgOptionChild(IDD, frame, options), m_hIcons(nullptr), m_hCurrentIcon(nullptr),
      m_bFilling(0)
{
}

CDlgOptLanguage::~CDlgOptLanguage()
{
    if (m_hIcons)
        ImageList_Destroy(m_hIcons);
    if (m_hCurrentIcon)
        DestroyIcon(m_hCurrentIcon);
}

INT_PTR CDlgOptLanguage::OnInitDialog()
{
    HWND list = Item(ID_LIST);
    ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
    LVCOLUMNW column = {};
    column.mask = LVCF_WIDTH;
    column.cx = COLUMN_WIDTH;
    ListView_InsertColumn(list, 0, &column);
    wchar_t folder[MAX_PATH];
    if (GetPathLanguageFile(folder))
        m_Files.Load(folder, L".ini");
    // The item index doubles as the index into m_Files in OnTranslate, Fill and OnNotify, so the
    // rows must stay in file order.
    m_hIcons = ImageList_Create(ICON_SIZE, ICON_SIZE, ILC_COLOR32 | ILC_MASK, m_Files.m_nCount, 1);
    ListView_SetImageList(list, m_hIcons, LVSIL_SMALL);
    int image = 0;
    for (int index = 0; index < m_Files.m_nCount; ++index) {
        wchar_t icon[MAX_PATH];
        LVITEMW item = {};
        item.mask = LVIF_PARAM | LVIF_TEXT;
        item.iItem = index;
        item.lParam = index;
        item.pszText = const_cast<wchar_t*>(L"");
        if (GetPathLanguageIcon(icon, m_Files.m_Name[index].c_str()) &&
            TK::AddIconToImageList(m_hIcons, icon, ICON_SIZE, ICON_SIZE, 0)) {
            item.mask |= LVIF_IMAGE;
            // Counts only icons that were added, so it can lag behind the row: if the second of
            // three files has no icon, row 2 gets image 1.
            item.iImage = image++;
        }
        ListView_InsertItem(list, &item);
    }
    return 1;
}

void CDlgOptLanguage::OnTranslate()
{
    HWND list = Item(ID_LIST);
    for (int index = 0; index < m_Files.m_nCount; ++index) {
        // The file name itself is the language key, narrowed character by character; a name
        // without a text is shown as it is.
        std::wstring name = Lang(std::string(m_Files.m_Name[index].begin(),
                                             m_Files.m_Name[index].end())
                                     .c_str());
        if (name.empty())
            name = m_Files.m_Name[index];
        ListView_SetItemText(list, index, 0, &name[0]);
    }
    ShowCurrent();
}

// Reads the document, not the copy, so a language merely clicked does not appear here until it is
// applied.
void CDlgOptLanguage::ShowCurrent()
{
    const std::wstring current = m_pFrame->GetpDoc()->GetOptions()->m_Language.GetW();
    const std::string key(current.begin(), current.end());
    ::SetWindowTextW(Item(ID_LABEL), (Lang("CurrentLanguage") + L" " + Lang(key.c_str())).c_str());
    if (m_hCurrentIcon)
        DestroyIcon(m_hCurrentIcon);
    m_hCurrentIcon = nullptr;
    wchar_t path[MAX_PATH];
    if (GetPathLanguageIcon(path, current.c_str()))
        m_hCurrentIcon = static_cast<HICON>(
            LoadImageW(nullptr, path, IMAGE_ICON, ICON_SIZE, ICON_SIZE, LR_LOADFROMFILE));
    // Sent even when loading failed: the null handle makes the control let go of the icon
    // destroyed above.
    SendMessageW(Item(ID_ICON), STM_SETICON, reinterpret_cast<WPARAM>(m_hCurrentIcon), 0);
}

void CDlgOptLanguage::Fill()
{
    // Setting item states sends LVN_ITEMCHANGED before the call returns; without the flag OnNotify
    // would take it for a user's choice.
    m_bFilling = 1;
    HWND list = Item(ID_LIST);
    for (int index = 0; index < m_Files.m_nCount; ++index) {
        const int chosen = _wcsicmp(m_Files.m_Name[index].c_str(), m_pOptions->m_Language.GetW()) == 0;
        ListView_SetItemState(list, index, chosen ? LVIS_SELECTED | LVIS_FOCUSED : 0,
                              LVIS_SELECTED | LVIS_FOCUSED);
        if (chosen)
            ListView_EnsureVisible(list, index, FALSE);
    }
    m_bFilling = 0;
}

INT_PTR CDlgOptLanguage::OnNotify(WPARAM, LPARAM lParam)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_bFilling || header->idFrom != ID_LIST || header->code != LVN_ITEMCHANGED)
        return 0;
    const NMLISTVIEW* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // A new selection notifies for the row losing it as well as the one gaining it; only the
    // latter passes. An index of -1, meaning all items, is refused before it reaches m_Files.
    if (!(change->uChanged & LVIF_STATE) || !(change->uNewState & LVIS_SELECTED) ||
        change->iItem < 0 || change->iItem >= m_Files.m_nCount)
        return 0;
    const wchar_t* name = m_Files.m_Name[change->iItem].c_str();
    if (_wcsicmp(name, m_pOptions->m_Language.GetW()) == 0)
        return 0;
    m_pOptions->m_Language = name;
    // Choosing the current language again leaves Apply as other pages set
    // it: disabling it would drop their changes at Ok.
    if (_wcsicmp(name, m_pFrame->GetpDoc()->GetOptions()->m_Language.GetW()) != 0)
        Changed();
    return 0;
}

// Must run before the working copy is written to the document, or both names would match and the
// new language would never be loaded.
void CDlgOptLanguage::ApplyLanguage()
{
    COptions* document = m_pFrame->GetpDoc()->GetOptions();
    if (_wcsicmp(m_pOptions->m_Language.GetW(), document->m_Language.GetW()) == 0)
        return;
    // Set before Retranslate, since ShowCurrent takes the current language from the document.
    document->m_Language = m_pOptions->m_Language;
    if (CTastiroApp* app = m_pFrame->GetpApp())
        app->LoadLanguage(document->m_Language.GetW());
    m_pFrame->Retranslate();
}
