/*
 * Lets the user choose keyboard, colour scheme, view and system layouts in four trees, and writes
 * each choice straight into the page's COptions object. Tree items carry a number as item data,
 * which OnNotify turns back into an option value; the two check boxes go through OnCommand.
 * UpdatePreview then brings the keyboard view in line with the options, reloading its files only
 * when asked to. Fill must load the preview before it lists the schemes, and it sets m_bFilling so
 * that its own selections are not taken for the user's.
 */
#include "app/dialogs/DlgOptKeyboard.h"

#include "app/core/AppPaths.h"
#include "app/core/Options.h"
#include "app/res/Resource.h"

#include "tktutor/views/Keyboard.h"
#include "tkui/TreeItems.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace {

enum { LABEL_KEYBOARDS = 4039, LABEL_SCHEMES = 4040, LABEL_LAYOUTS = 4042, LABEL_VIEWS = 4093 };
const int ICON_SIZE = 16;

// The three check-state pictures of the layout tree: off, on, on and
// locked (greyed).
HIMAGELIST MakeCheckIcons()
{
    // There is no mask, so each picture brings its own background in the window colour. The order
    // of the pictures has to agree with the ICON_ values used for the tree items.
    HIMAGELIST list = ImageList_Create(ICON_SIZE, ICON_SIZE, ILC_COLOR24, 3, 0);
    if (!list)
        return nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    const UINT states[] = {DFCS_BUTTONCHECK, DFCS_BUTTONCHECK | DFCS_CHECKED,
                           DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE};
    for (UINT state : states) {
        // Made from the screen DC: a fresh memory DC holds a monochrome bitmap, and one compatible
        // with it would have no colours.
        HBITMAP picture = CreateCompatibleBitmap(screen, ICON_SIZE, ICON_SIZE);
        HGDIOBJ old = SelectObject(dc, picture);
        RECT all = {0, 0, ICON_SIZE, ICON_SIZE};
        FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOW));
        RECT box = {2, 2, ICON_SIZE - 1, ICON_SIZE - 1};
        DrawFrameControl(dc, &box, DFC_BUTTON, state);
        // The bitmap has to be out of the DC before ImageList_Add reads it. The list takes a copy,
        // so the bitmap is deleted at once.
        SelectObject(dc, old);
        ImageList_Add(list, picture, nullptr);
        DeleteObject(picture);
    }
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return list;
}

// The item data of the selected item of a tree, or -1.
long SelectedData(HWND tree, HTREEITEM item)
{
    TVITEMW data = {};
    data.mask = TVIF_PARAM;
    data.hItem = item;
    // A null item gives -1 too, for instance when a tree has no selection.
    return item && TreeView_GetItem(tree, &data) ? static_cast<long>(data.lParam) : -1;
}

} // namespace

CDlgOptKeyboard::CDlgOptKeyboard(CDlgOption* frame, COptions* options)
    : CDlgOptionChild(IDD, frame, options), m_hIcons(nullptr), m_Place(), m_bFilling(0)
{
}

CDlgOptKeyboard::~CDlgOptKeyboard()
{
    // Does nothing if OnDestroy has already released the view. The tree does not destroy the image
    // list set into it, so the page does.
    m_pPreview.reset();
    if (m_hIcons)
        ImageList_Destroy(m_hIcons);
}

INT_PTR CDlgOptKeyboard::OnInitDialog()
{
    m_hIcons = MakeCheckIcons();
    TreeView_SetImageList(Item(ID_LAYOUTS), m_hIcons, TVSIL_NORMAL);
    RECT& place = m_Place;
    // Kept in a member because UpdatePreview has to put the view back here after loading a
    // picture. m_Place holds two corners, while the rectangle for Create holds a width and a
    // height.
    GetWindowRect(Item(IDC_OPT_KEYBOARD_PLACE), &place);
    MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&place), 2);
    RECT rect = {place.left, place.top, place.right - place.left, place.bottom - place.top};
    m_pPreview.reset(new TK::CKeyboard);
    if (!m_pPreview->Create(GetModuleHandleW(nullptr), m_hWnd, WS_VISIBLE, rect, ID_PREVIEW))
        m_pPreview.reset();
    wchar_t folder[MAX_PATH];
    if (GetPathKeyboardFile(folder))
        m_Files.Load(folder, L".kbd");
    // Numbered in name order, whatever order the file system lists them.
    std::vector<std::pair<std::wstring, std::wstring>> files;
    // Name and path are sorted as a pair and written back together, so that one index still finds
    // both.
    for (int index = 0; index < m_Files.m_nCount; ++index)
        files.emplace_back(m_Files.m_Name[index], m_Files.m_Path[index]);
    std::sort(files.begin(), files.end());
    for (size_t index = 0; index < files.size(); ++index) {
        m_Files.m_Name[index] = files[index].first;
        m_Files.m_Path[index] = files[index].second;
    }
    return 1;
}

void CDlgOptKeyboard::OnDestroy()
{
    // Released while the page's window still exists, before the base class does its part.
    m_pPreview.reset();
    CDlgOptionChild::OnDestroy();
}

void CDlgOptKeyboard::OnTranslate()
{
    SetText(LABEL_KEYBOARDS, "TypeKeyboard");
    SetText(LABEL_SCHEMES, "ColourSchema");
    SetText(LABEL_LAYOUTS, "KeyboardLayout");
    SetText(LABEL_VIEWS, "KeyboardView");
    SetText(ID_CONTRAST, "ContrastyKeys");
    SetText(ID_HANDS, "ShowHands");
}

std::wstring CDlgOptKeyboard::NumberedTitle(const char* key, unsigned number) const
{
    wchar_t digits[16] = {};
    // The number is written in base 32: 9 gives "9", 10 gives "a" and 32 gives "10".
    _ultow(number, digits, 32);
    return Lang(key) + L" #" + digits;
}

void CDlgOptKeyboard::Fill()
{
    m_bFilling = 1;
    // Comes first because FillSchemes asks the preview how many schemes there are, after the
    // picture has been loaded.
    UpdatePreview(1);
    FillKeyboards();
    FillSchemes();
    FillViews();
    FillLayouts();
    Check(ID_CONTRAST, m_pOptions->m_nContrast);
    Check(ID_HANDS, m_pOptions->m_nShowHands);
    m_bFilling = 0;
}

void CDlgOptKeyboard::FillKeyboards()
{
    HWND tree = Item(ID_KEYBOARDS);
    TreeView_DeleteAllItems(tree);
    for (int index = 0; index < m_Files.m_nCount; ++index) {
        // The title counts from 1, the item data from 0: the item numbered 3 carries 2 and stands
        // for m_Name[2].
        HTREEITEM item = TK::AddTreeItem(tree, NumberedTitle("Type", index + 1).c_str(),
                                         static_cast<unsigned long>(index), TVI_ROOT, TVI_LAST,
                                         0ul);
        // Compared without regard to case. If no file has the option's name, nothing is selected
        // and the option stays as it is.
        if (_wcsicmp(m_Files.m_Name[index].c_str(), m_pOptions->m_Keyboard.GetW()) == 0)
            TreeView_SelectItem(tree, item);
    }
}

void CDlgOptKeyboard::FillSchemes()
{
    HWND tree = Item(ID_SCHEMES);
    TreeView_DeleteAllItems(tree);
    // Without a preview there is no count, and the tree stays empty.
    const int count = m_pPreview ? m_pPreview->GetCountColourShema() : 0;
    for (int scheme = 0; scheme < count; ++scheme)
        TK::AddTreeItem(tree, NumberedTitle("Schema", scheme + 1).c_str(),
                        static_cast<unsigned long>(scheme), TVI_ROOT, TVI_LAST, 0ul);
    TK::SelectTreeItem(tree, static_cast<long>(m_pOptions->m_nColourSchema));
}

void CDlgOptKeyboard::FillViews()
{
    HWND tree = Item(ID_VIEWS);
    TreeView_DeleteAllItems(tree);
    // The item data, 0 and 1, are the very values stored in m_nTypeView, so they must not be
    // renumbered.
    TK::AddTreeItem(tree, Lang("3D").c_str(), 0ul, TVI_ROOT, TVI_LAST, 0ul);
    TK::AddTreeItem(tree, Lang("Flat").c_str(), 1ul, TVI_ROOT, TVI_LAST, 0ul);
    TK::SelectTreeItem(tree, static_cast<long>(m_pOptions->m_nTypeView));
}

void CDlgOptKeyboard::FillLayouts()
{
    HWND tree = Item(ID_LAYOUTS);
    TreeView_DeleteAllItems(tree);
    TK::CListLayout& layouts = m_pOptions->m_Layouts;
    for (int index = 0; index < layouts.GetCount(); ++index) {
        const TK::CLayout* layout = layouts.Get(index);
        if (!layout->IsInstall())
            continue;
        const std::wstring text =
            std::wstring(layout->GetName()) + L" (" + layout->GetKLID() + L")";
        // The item data is the index in the whole layout list, not the row. If layout 1 of three
        // is not installed, the two rows carry 0 and 2. The icon is only a start;
        // UpdateLayoutIcons sets the right one.
        TK::AddTreeItem(tree, text.c_str(), static_cast<unsigned long>(index), TVI_ROOT,
                        TVI_LAST, ICON_OFF);
    }
    UpdateLayoutIcons();
}

void CDlgOptKeyboard::UpdateLayoutIcons()
{
    HWND tree = Item(ID_LAYOUTS);
    TK::CListLayout& layouts = m_pOptions->m_Layouts;
    const int last = layouts.GetLastEnable();
    for (HTREEITEM item = TreeView_GetRoot(tree); item;
         item = TreeView_GetNextSibling(tree, item)) {
        const long index = SelectedData(tree, item);
        const TK::CLayout* layout = layouts.Get(static_cast<int>(index));
        // The index that GetLastEnable returns shows as locked, and ToggleLayout refuses that same
        // index. The test comes before the plain enabled state, which would otherwise hide the
        // lock.
        const int icon = index == last ? ICON_LOCKED
                                       : (layout && layout->GetEnable() ? ICON_ON : ICON_OFF);
        TK::SetIconState(tree, item, static_cast<unsigned long>(icon));
    }
}

int CDlgOptKeyboard::ToggleLayout(HTREEITEM item)
{
    HWND tree = Item(ID_LAYOUTS);
    const long index = SelectedData(tree, item);
    TK::CLayout* layout = m_pOptions->m_Layouts.Get(static_cast<int>(index));
    if (!layout || index == m_pOptions->m_Layouts.GetLastEnable())
        return 0;
    layout->SetEnable(!layout->GetEnable());
    // All the rows are done again, not just this one, as GetLastEnable may now return another
    // index.
    UpdateLayoutIcons();
    Changed();
    return 1;
}

void CDlgOptKeyboard::UpdatePreview(int reload)
{
    if (!m_pPreview)
        return;
    // Needed on Fill and when the keyboard changes. Scheme, view, contrast and hands work on what
    // is already loaded.
    if (reload) {
        wchar_t path[MAX_PATH];
        if (GetPathSkinFile(path)) {
            // The picture's name is complete before `path` is used again for the keyboard file.
            const std::wstring picture =
                std::wstring(path) + L"\\" + m_pOptions->m_Skin.GetW() + L"\\304.bmp";
            m_pPreview->SetNumColourShema(m_pOptions->m_nColourSchema);
            m_pPreview->LoadBitmapW(picture.c_str(), 1);
            // A picture gives an element its skin place, which a free
            // preview has not: it goes back to its own.
            ::MoveWindow(m_pPreview->GetHandle(), m_Place.left, m_Place.top,
                         m_Place.right - m_Place.left, m_Place.bottom - m_Place.top, FALSE);
        }
        if (GetPathKeyboardFile(path, m_pOptions->m_Keyboard.GetW()))
            m_pPreview->Load(path);
        m_pPreview->RefreshSizeKey();
    }
    // Set on both ways through, since a call without `reload` skips the block above.
    m_pPreview->SetNumColourShema(m_pOptions->m_nColourSchema);
    m_pPreview->FillColourShema();
    m_pPreview->SetTypeView(m_pOptions->m_nTypeView);
    m_pPreview->SetContrast(static_cast<unsigned short>(m_pOptions->m_nContrast));
    m_pPreview->SetShowHands(m_pOptions->m_nShowHands);
    // The hands show with a lit key: the first letter of the home row.
    m_pPreview->SetActiveKey(L'f', 0);
    m_pPreview->Invalidate(FALSE);
}

INT_PTR CDlgOptKeyboard::OnNotify(WPARAM, LPARAM lParam)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_bFilling)
        return 0;
    // Layouts are switched by click or Space; merely moving the selection in this tree changes no
    // option.
    if (header->idFrom == ID_LAYOUTS) {
        if (header->code == NM_CLICK) {
            TVHITTESTINFO hit = {};
            // NM_CLICK brings no coordinates, so the item is found from the cursor's position. A
            // click beside the items toggles nothing.
            GetCursorPos(&hit.pt);
            ScreenToClient(header->hwndFrom, &hit.pt);
            if (TreeView_HitTest(header->hwndFrom, &hit) && (hit.flags & TVHT_ONITEM))
                ToggleLayout(hit.hItem);
        } else if (header->code == TVN_KEYDOWN &&
                   reinterpret_cast<const NMTVKEYDOWN*>(lParam)->wVKey == VK_SPACE) {
            ToggleLayout(TreeView_GetSelection(header->hwndFrom));
            return 1;
        }
        return 0;
    }
    if (header->code != TVN_SELCHANGEDW)
        return 0;
    const NMTREEVIEWW* change = reinterpret_cast<const NMTREEVIEWW*>(lParam);
    const long data = SelectedData(header->hwndFrom, change->itemNew.hItem);
    // Negative when nothing is selected any more; it must not reach the index or the unsigned
    // options below.
    if (data < 0)
        return 0;
    switch (header->idFrom) {
    case ID_KEYBOARDS:
        if (data >= m_Files.m_nCount)
            return 0;
        // The name must be in the options before UpdatePreview, which builds the file's path from
        // it.
        m_pOptions->m_Keyboard = m_Files.m_Name[data].c_str();
        UpdatePreview(1);
        break;
    case ID_SCHEMES:
        m_pOptions->m_nColourSchema = static_cast<unsigned short>(data);
        UpdatePreview(0);
        break;
    case ID_VIEWS:
        m_pOptions->m_nTypeView = static_cast<unsigned short>(data);
        UpdatePreview(0);
        break;
    default:
        return 0;
    }
    Changed();
    return 0;
}

INT_PTR CDlgOptKeyboard::OnCommand(UINT code, UINT id, HWND control)
{
    if (id == ID_CONTRAST)
        m_pOptions->m_nContrast = IsChecked(ID_CONTRAST);
    else if (id == ID_HANDS)
        m_pOptions->m_nShowHands = IsChecked(ID_HANDS);
    else
        return CDlgOptionChild::OnCommand(code, id, control);
    // Reached only by the two check boxes; other ids have gone to the base class without Changed
    // being called here.
    UpdatePreview(0);
    Changed();
    return 1;
}
