/*
 * Lists the keyboard files, draws the chosen one in a live view and writes the choice into the
 * options. OnInitDialog reads the names and makes the view; OnTranslate fills the tree, whose
 * items carry indexes into m_Names. A new selection reaches OnNotify, which stores the name in the
 * options and has LoadKeyboard draw it. The options are the shared state: the view's keyboard and
 * the tree's selection are both taken from them.
 */
#include "app/dialogs/DlgWizardKeyboard.h"

#include "app/core/AppPaths.h"
#include "app/core/Options.h"
#include "app/core/TastiroDoc.h"

#include "tktutor/views/Keyboard.h"
#include "tkbase/FileOperation.h"
#include "tkui/TreeItems.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

namespace {

const wchar_t* const DEFAULT_KEYBOARD = L"Type #1";

RECT ViewPlace()
{
    return {CDlgWizardKeyboard::VIEW_LEFT, CDlgWizardKeyboard::VIEW_TOP,
            CDlgWizardKeyboard::VIEW_RIGHT, CDlgWizardKeyboard::VIEW_BOTTOM};
}

} // namespace

CDlgWizardKeyboard::CDlgWizardKeyboard(CDlgWizard* wizard, CTastiroDoc* doc)
    : CDlgWizardChild(IDD, wizard, doc)
{
}

// Defined here, where Keyboard.h completes the view's type: unique_ptr needs the complete type to
// delete it.
CDlgWizardKeyboard::~CDlgWizardKeyboard()
{
    m_pView.reset();
}

INT_PTR CDlgWizardKeyboard::OnInitDialog()
{
    wchar_t folder[MAX_PATH];
    if (GetPathKeyboardFile(folder)) {
        std::unique_ptr<TK::CFileOperation> files(new TK::CFileOperation);
        files->Load(folder, L".kbd");
        for (int n = 0; n < files->m_nCount; ++n)
            m_Names.push_back(files->m_Name[n]);
        // Numbered in name order, as the options number them.
        std::sort(m_Names.begin(), m_Names.end());
    }
    const RECT place = ViewPlace();
    // Create gets left, top, width and height, not two corners: 398 by 163 pixels at 7, 7.
    RECT rect = {place.left, place.top, place.right - place.left, place.bottom - place.top};
    m_pView.reset(new TK::CKeyboard);
    if (!m_pView->Create(GetModuleHandleW(nullptr), m_hWnd, 0, rect, ID_VIEW)) {
        m_pView.reset();
        return 0;
    }
    LoadKeyboard();
    m_pView->ShowWindow(SW_SHOW);
    return 1;
}

void CDlgWizardKeyboard::LoadKeyboard()
{
    // The page may be left without a view, and a choice in the tree still comes here; the options
    // then keep the name as it was chosen.
    if (!m_pView)
        return;
    COptions* options = m_pDoc->GetOptions();
    wchar_t path[MAX_PATH];
    // The path is read only after it was made. If either step fails, the default goes into the
    // options as well, so that they don't keep a name that cannot be drawn.
    if (!GetPathKeyboardFile(path, options->m_Keyboard.GetW()) || m_pView->Load(path) != 1) {
        options->m_Keyboard = DEFAULT_KEYBOARD;
        if (GetPathKeyboardFile(path, DEFAULT_KEYBOARD))
            m_pView->Load(path);
    }
    if (GetPathSkinFile(path)) {
        const std::wstring picture =
            std::wstring(path) + L"\\" + options->m_Skin.GetW() + L"\\304.bmp";
        m_pView->SetNumColourShema(options->m_nColourSchema);
        m_pView->LoadBitmapW(picture.c_str(), 1);
    }
    m_pView->SetTypeView(options->m_nTypeView);
    m_pView->SetContrast(static_cast<unsigned short>(options->m_nContrast));
    m_pView->SetShowHands(options->m_nShowHands);
    m_pView->SetNumColourShema(options->m_nColourSchema);
    m_pView->FillColourShema();
    // A picture gives a view its place in a skin, which a page has not: it
    // goes back to its own.
    const RECT place = ViewPlace();
    ::MoveWindow(m_pView->GetHandle(), place.left, place.top, place.right - place.left,
                 place.bottom - place.top, FALSE);
    // The move asked for no repaint. The key sizes are refreshed at the restored size first, then
    // the whole view is marked for drawing.
    m_pView->RefreshSizeKey();
    m_pView->Invalidate(FALSE);
}

void CDlgWizardKeyboard::FillTree()
{
    HWND tree = Item(ID_TREE);
    TreeView_DeleteAllItems(tree);
    const wchar_t* current = m_pDoc->GetOptions()->m_Keyboard.GetW();
    for (size_t n = 0; n < m_Names.size(); ++n) {
        wchar_t digits[16] = {};
        // Numbers count from 1 in base 32: n = 9 reads "#a", and n = 31 reads "#10".
        _ultow(static_cast<unsigned long>(n + 1), digits, 32);
        const std::wstring title = Lang("Type") + L" #" + digits;
        // The title comes from the position in m_Names, not from the file name. The item keeps the
        // zero-based index, which OnNotify turns back into a name.
        HTREEITEM item = TK::AddTreeItem(tree, title.c_str(), static_cast<unsigned long>(n),
                                         TVI_ROOT, TVI_LAST, 0ul);
        if (_wcsicmp(m_Names[n].c_str(), current) == 0)
            TreeView_SelectItem(tree, item);
    }
}

void CDlgWizardKeyboard::OnTranslate()
{
    SetText(ID_LABEL, "TypeKeyboard");
    FillTree();
}

INT_PTR CDlgWizardKeyboard::OnNotify(WPARAM, LPARAM lParam)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom != ID_TREE || header->code != TVN_SELCHANGEDW)
        return 0;
    const NMTREEVIEWW* change = reinterpret_cast<const NMTREEVIEWW*>(lParam);
    TVITEMW item = {};
    item.mask = TVIF_PARAM;
    item.hItem = change->itemNew.hItem;
    // A change to no selection has a null item and is ignored, as is an index beyond the names.
    if (!item.hItem || !TreeView_GetItem(header->hwndFrom, &item) ||
        static_cast<size_t>(item.lParam) >= m_Names.size())
        return 0;
    TK::CString& keyboard = m_pDoc->GetOptions()->m_Keyboard;
    const std::wstring& chosen = m_Names[static_cast<size_t>(item.lParam)];
    // FillTree selects the current keyboard itself; a selection equal to the options' name,
    // ignoring case, needs no reload.
    if (_wcsicmp(chosen.c_str(), keyboard.GetW()) == 0)
        return 0;
    keyboard = chosen.c_str();
    LoadKeyboard();
    return 0;
}

INT_PTR CDlgWizardKeyboard::OnSize(UINT type, int, int)
{
    // The view keeps its own place: it lays its keys out for its own size.
    if (m_pView && m_pView->GetHandle()) {
        RECT client = {};
        GetClientRect(m_pView->GetHandle(), &client);
        m_pView->OnSize(type, client.right, client.bottom);
    }
    return 0;
}

void CDlgWizardKeyboard::OnDestroy()
{
    // From here on LoadKeyboard and OnSize find no view and leave it alone.
    m_pView.reset();
    CDlgWizardChild::OnDestroy();
}
