/*
 * Finds, adds and changes tree view items through messages to a plain window handle, so no window
 * object is needed. Lookups by text or by data share one walk over the tree that stops at the
 * first match, so among duplicates the earliest in tree order wins. Selecting or renaming by data
 * is such a lookup followed by the operation on the item found.
 */
#include "tkui/TreeItems.h"

#include <cwchar>
#include <functional>

namespace TK {

namespace {

HTREEITEM Next(HWND tree, HTREEITEM item, UINT code)
{
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
}

// Walks every item in tree order (an item, then its children) until
// `match` holds.
HTREEITEM FindItem(HWND tree, const std::function<bool(HTREEITEM)>& match)
{
    HTREEITEM item = Next(tree, nullptr, TVGN_ROOT);
    while (item) {
        if (match(item))
            return item;
        // Children come before siblings. In a tree of A with children A1 and A2, followed by B,
        // the order is A, A1, A2, B: after A2 the climb goes to A and on to its sibling B. When no
        // level has a next sibling, the walk ends.
        if (HTREEITEM child = Next(tree, item, TVGN_CHILD)) {
            item = child;
            continue;
        }
        // Up until a level has a next sibling.
        HTREEITEM next = nullptr;
        for (HTREEITEM at = item; at && !next; at = Next(tree, at, TVGN_PARENT))
            next = Next(tree, at, TVGN_NEXT);
        item = next;
    }
    return nullptr;
}

bool GetItem(HWND tree, TVITEMW& tvi)
{
    return SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&tvi)) != 0;
}

HTREEITEM Insert(HWND tree, const wchar_t* text, unsigned long data, HTREEITEM parent,
                 HTREEITEM after)
{
    TVINSERTSTRUCTW insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    // The structure's text member is not const although the text is only read here; null text is
    // inserted as an empty string.
    insert.item.pszText = const_cast<wchar_t*>(text ? text : L"");
    insert.item.lParam = static_cast<LPARAM>(data);
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

int Select(HWND tree, HTREEITEM item)
{
    // The result says whether there was an item to select, not what the control answered.
    if (!item)
        return 0;
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    return 1;
}

} // namespace

HTREEITEM AddTreeItem(HWND tree, const wchar_t* text, unsigned long data, HTREEITEM parent,
                      HTREEITEM after, int image)
{
    HTREEITEM item = Insert(tree, text, data, parent, after);
    SetIconState(tree, item, static_cast<unsigned long>(image));
    return item;
}

HTREEITEM AddTreeItem(HWND tree, const wchar_t* text, unsigned long data, HTREEITEM parent,
                      HTREEITEM after, unsigned long)
{
    // The image is ignored here. The type of the last argument picks the overload: 3 sets an icon,
    // 3UL does not.
    return Insert(tree, text, data, parent, after);
}

int SetIconState(HWND tree, HTREEITEM item, unsigned long image)
{
    TVITEMW tvi = {};
    tvi.mask = TVIF_HANDLE | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    tvi.hItem = item;
    tvi.iImage = static_cast<int>(image);
    // The same image for both states, so the icon does not change when the item is selected.
    tvi.iSelectedImage = static_cast<int>(image);
    return static_cast<int>(SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&tvi)));
}

int SetTreeItemText(HWND tree, HTREEITEM item, wchar_t* text)
{
    wchar_t buffer[TREE_TEXT_SIZE] = {};
    TVITEMW tvi = {};
    tvi.mask = TVIF_HANDLE | TVIF_TEXT;
    tvi.hItem = item;
    tvi.pszText = buffer;
    tvi.cchTextMax = TREE_TEXT_SIZE;
    // Reading first proves that the item exists and fetches its present text, which is written
    // back when the caller passes null.
    if (!item || !GetItem(tree, tvi))
        return 0;
    tvi.pszText = text ? text : buffer;
    SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&tvi));
    return 1;
}

int SetTreeItemText(HWND tree, long data, wchar_t* text)
{
    // Data that match no item give a null handle, and so a result of 0.
    return SetTreeItemText(tree, GetTreeItem(tree, data), text);
}

HTREEITEM GetTreeItem(HWND tree, const wchar_t* text)
{
    if (!text)
        return nullptr;
    return FindItem(tree, [&](HTREEITEM item) {
        wchar_t buffer[TREE_TEXT_SIZE] = {};
        TVITEMW tvi = {};
        tvi.mask = TVIF_HANDLE | TVIF_TEXT;
        tvi.hItem = item;
        tvi.pszText = buffer;
        tvi.cchTextMax = TREE_TEXT_SIZE;
        // The control may point pszText at its own copy of the text.
        return GetItem(tree, tvi) && tvi.pszText && _wcsicmp(tvi.pszText, text) == 0;
    });
}

HTREEITEM GetTreeItem(HWND tree, long data)
{
    // Narrowing the stored value lets negative data match in a 64-bit build: -1 passed in as
    // unsigned long is stored as 4294967295 and becomes -1 again here.
    return FindItem(tree, [&](HTREEITEM item) {
        TVITEMW tvi = {};
        tvi.mask = TVIF_HANDLE | TVIF_PARAM;
        tvi.hItem = item;
        // Item data are 32-bit values.
        return GetItem(tree, tvi) && static_cast<long>(tvi.lParam) == data;
    });
}

int SelectTreeItem(HWND tree, long data) { return Select(tree, GetTreeItem(tree, data)); }
int SelectTreeItem(HWND tree, const wchar_t* text) { return Select(tree, GetTreeItem(tree, text)); }

} // namespace TK
