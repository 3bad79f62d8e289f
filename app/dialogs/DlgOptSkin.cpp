/*
 * Keeps the skin tree, the working copy's skin name and a child preview window in step. Fill
 * rebuilds the tree and shows the copy's skin; after that a selection in the tree drives both the
 * preview and the copy through OnNotify. ShowPreview replaces the preview object as a whole
 * whenever the name changes.
 */
#include "app/dialogs/DlgOptSkin.h"

#include "app/core/AppPaths.h"
#include "app/core/Options.h"
#include "app/dialogs/PreviewWnd.h"
#include "app/res/Resource.h"

#include "tkbase/FileOperation.h"
#include "tkbase/ShellExec.h"
#include "tkbase/WebReport.h"
#include "tkui/TreeItems.h"

#include <commctrl.h>

#include <string>

namespace {
enum { ID_ADD_FROM_WEB = 4010, ID_REFRESH = 4139 };
const wchar_t WEB_PAGE_SKINS[] = L"/skins.html";

// The window class of the preview, registered once per module.
const wchar_t* PreviewClass(HINSTANCE instance)
{
    // Static because the returned pointer outlives the call.
    static const wchar_t name[] = L"TastiroSkinPreview";
    WNDCLASSW known = {};
    if (!GetClassInfoW(instance, name, &known))
        TK::CWnd::RegisterClassW(instance, name);
    return name;
}

} // namespace

CDlgOptSkin::CDlgOptSkin(CDlgOption* frame, COptions* options)
    : CDlgOptionChild(IDD, frame, options), m_bFilling(0)
{
}

// Defined here, where CPreviewWnd is a complete type; the unique_ptr could not delete it from the
// header's forward declaration.
CDlgOptSkin::~CDlgOptSkin()
{
    m_pPreview.reset();
}

void CDlgOptSkin::OnTranslate()
{
    SetText(ID_ADD_FROM_WEB, "AddFromWeb");
    SetText(ID_REFRESH, "Refresh");
}

void CDlgOptSkin::Fill()
{
    FillTree();
    // Needed as a separate call, because FillTree silences the notice that would otherwise bring
    // up the preview.
    ShowPreview(m_pOptions->m_Skin.GetW());
}

void CDlgOptSkin::FillTree()
{
    HWND tree = Item(ID_TREE);
    // Deleting and selecting items both raise TVN_SELCHANGED, which must not overwrite the copy's
    // skin while the tree is rebuilt.
    m_bFilling = 1;
    TreeView_DeleteAllItems(tree);
    wchar_t folder[MAX_PATH];
    TK::CFileOperation files;
    if (GetPathSkinFile(folder))
        files.Load(folder, L".skn");
    // TVI_SORT orders by name, so a tree position says nothing about the file index; OnNotify
    // therefore reads the skin name from the item's text.
    for (int index = 0; index < files.m_nCount; ++index)
        TK::AddTreeItem(tree, files.m_Name[index].c_str(), static_cast<unsigned long>(index),
                        TVI_ROOT, TVI_SORT, 0ul);
    TK::SelectTreeItem(tree, m_pOptions->m_Skin.GetW());
    m_bFilling = 0;
}

int CDlgOptSkin::ShowPreview(const wchar_t* name)
{
    wchar_t path[MAX_PATH];
    wchar_t folder[MAX_PATH];
    if (!GetPathSkinFile(path, name) || !GetPathSkinFile(folder))
        return 0;
    // The same skin with a live window is kept, which avoids loading it again each time the page
    // is shown.
    if (m_pPreview && m_pPreview->GetHandle() && std::wstring(m_pPreview->GetName()) == name)
        return 1;
    m_pPreview.reset(new CPreviewWnd);
    m_pPreview->SetName(name);
    m_pPreview->SetPath((std::wstring(folder) + L"\\").c_str());
    // Loading comes before Create, so no window is made for a skin that cannot be read. On failure
    // the previous preview is already gone and the place stays empty.
    if (!m_pPreview->Load(path, 1)) {
        m_pPreview.reset();
        return 0;
    }
    RECT place = {};
    GetWindowRect(Item(IDC_OPT_SKIN_PLACE), &place);
    // Turns the placeholder's screen rectangle into page coordinates, as a child window needs:
    // with the client origin at (250, 150), a corner at (300, 200) becomes (50, 50).
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&place), 2);
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!m_pPreview->Create(0, PreviewClass(instance), L"", WS_CHILD | WS_VISIBLE,
                            place.left, place.top, place.right - place.left,
                            place.bottom - place.top, m_hWnd,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(ID_PREVIEW)), instance,
                            nullptr)) {
        m_pPreview.reset();
        return 0;
    }
    return 1;
}

INT_PTR CDlgOptSkin::OnNotify(WPARAM, LPARAM lParam)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom != ID_TREE || header->code != TVN_SELCHANGEDW || m_bFilling)
        return 0;
    const NMTREEVIEWW* change = reinterpret_cast<const NMTREEVIEWW*>(lParam);
    wchar_t name[MAX_PATH] = {};
    TVITEMW item = {};
    item.mask = TVIF_TEXT;
    item.hItem = change->itemNew.hItem;
    item.pszText = name;
    item.cchTextMax = MAX_PATH;
    // The new item is null when the selection was merely cleared; the copy then keeps its skin.
    if (!item.hItem || !TreeView_GetItem(header->hwndFrom, &item))
        return 0;
    ShowPreview(name);
    if (m_pOptions->m_Skin.GetW() != std::wstring(name)) {
        m_pOptions->m_Skin = name;
        // The colour scheme starts again at 0, so a number picked under the former skin is not
        // carried over.
        m_pOptions->m_nColourSchema = 0;
        Changed();
    }
    return 0;
}

INT_PTR CDlgOptSkin::OnCommand(UINT code, UINT id, HWND control)
{
    switch (id) {
    case ID_ADD_FROM_WEB: {
        HCURSOR old = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        TK::ShellExec(TK::GetWebPage(WEB_PAGE_SKINS).c_str());
        SetCursor(old);
        return 1;
    }
    case ID_REFRESH:
        // Reads the folder again and reselects the copy's skin; the preview is left alone.
        FillTree();
        return 1;
    default:
        return CDlgOptionChild::OnCommand(code, id, control);
    }
}
