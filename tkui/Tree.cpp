/*
 * Wraps a tree view control in a window object. Create makes the control and attaches its handle
 * first, because the other calls send their messages to that handle. Work on items goes to the
 * shared tree functions, while simple reads and edits are sent directly. Notifications run through
 * OnNotify, which calls the selection handlers and then forwards to the parent.
 */
#include "tkui/Tree.h"

#include "tkui/GdiTools.h"
#include "tkui/TreeItems.h"

namespace TK {

namespace {

// Child, visible, tab stop; buttons, lines, lines at root, editable labels,
// selection always shown, no tooltips, full-row selection.
const DWORD kTreeStyle = 0x500110AF;

} // namespace

CTree::CTree() {}

CTree::~CTree()
{
    DestroyWindow();
}

int CTree::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    HWND hwnd = CreateWindowExW(0, WC_TREEVIEWW, nullptr, style | kTreeStyle, rect.left, rect.top,
                                rect.right, rect.bottom, parent, ControlId(id), instance, nullptr);
    if (!hwnd)
        return 0;
    // Has to come before the colours and Init, which both use m_hWnd.
    SetHandle(nullptr, hwnd);
    SetColor(RGB(0, 0, 0), RGB(200, 200, 200));
    Init(100);
    return 1;
}

void CTree::Init(UINT scrollTime)
{
    DeleteAllItems();
    SendMessageW(m_hWnd, TVM_SETSCROLLTIME, scrollTime, 0);
}

BOOL CTree::DeleteAllItems()
{
    return TreeView_DeleteAllItems(m_hWnd);
}

void CTree::SetColor(COLORREF back, COLORREF text)
{
    TreeView_SetBkColor(m_hWnd, back);
    TreeView_SetTextColor(m_hWnd, text);
}

HTREEITEM CTree::AddItem(const wchar_t* text, unsigned long data, HTREEITEM parent,
                         HTREEITEM after, int image)
{
    return AddTreeItem(m_hWnd, text, data, parent, after, image);
}

HTREEITEM CTree::GetItem(const wchar_t* text)
{
    // Finds the first item in tree order whose text matches without regard to case, or null.
    return GetTreeItem(m_hWnd, text);
}

HTREEITEM CTree::GetItem(long data)
{
    return GetTreeItem(m_hWnd, data);
}

int CTree::SelectItem(long data)
{
    return SelectTreeItem(m_hWnd, data);
}

int CTree::SelectItem(const wchar_t* text)
{
    return SelectTreeItem(m_hWnd, text);
}

int CTree::SetIconState(HTREEITEM item, unsigned long image)
{
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // function of the namespace.
    return TK::SetIconState(m_hWnd, item, image);
}

int CTree::SetTreeItemText(HTREEITEM item, wchar_t* text)
{
    return TK::SetTreeItemText(m_hWnd, item, text);
}

BOOL CTree::Select(HTREEITEM item)
{
    return TreeView_Select(m_hWnd, item, TVGN_CARET);
}

HWND CTree::EditLabel(HTREEITEM item)
{
    return reinterpret_cast<HWND>(
        SendMessageW(m_hWnd, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item)));
}

LPARAM CTree::GetItemParam(HTREEITEM item)
{
    TVITEMW tv = {};
    tv.mask = TVIF_PARAM | TVIF_HANDLE;
    tv.hItem = item;
    // A failed read gives 0, the same as an item whose data is 0, so the result alone cannot tell
    // them apart.
    if (!SendMessageW(m_hWnd, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv)))
        return 0;
    return tv.lParam;
}

BOOL CTree::GetItemText(HTREEITEM item, wchar_t* buffer)
{
    if (!buffer)
        return FALSE;
    // Leaves an empty string for the caller if the control cannot supply the text.
    buffer[0] = 0;
    TVITEMW tv = {};
    tv.mask = TVIF_TEXT | TVIF_HANDLE;
    tv.hItem = item;
    tv.pszText = buffer;
    tv.cchTextMax = TREE_TEXT_SIZE;
    return static_cast<BOOL>(SendMessageW(m_hWnd, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tv)));
}

void CTree::OnSelchanged(NMHDR*, long*) {}

void CTree::OnSelchanging(NMHDR*, long*) {}

int CTree::OnSize(UINT, int, int)
{
    return 0;
}

LRESULT CTree::OnNotify(WPARAM wParam, NMHDR* header)
{
    if (!header)
        return 0;
    // The handlers run before the parent hears of the change. They get a null result pointer, so
    // an override must not write through it; the value returned comes from the parent's answer, or
    // is 0 without a parent.
    if (header->code == TVN_SELCHANGEDW)
        OnSelchanged(header, nullptr);
    else if (header->code == TVN_SELCHANGINGW)
        OnSelchanging(header, nullptr);
    HWND parent = m_hWnd ? GetParent(m_hWnd) : nullptr;
    if (!parent)
        return 0;
    return SendMessageW(parent, header->code, wParam, reinterpret_cast<LPARAM>(header));
}

} // namespace TK
