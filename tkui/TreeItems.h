// Items of a tree-view control: adding, finding by text or data, icons,
// texts and selection.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"

#include <commctrl.h>

namespace TK {

enum { TREE_TEXT_SIZE = 1024 }; // units read of an item's text

// Inserts an item with the text and data under `parent` after `after`,
// then gives it the image (and selected image) `image`.
TKUI_API HTREEITEM AddTreeItem(HWND tree, const wchar_t* text, unsigned long data,
                               HTREEITEM parent, HTREEITEM after, int image);
// The same without an image; the last argument has no effect.
TKUI_API HTREEITEM AddTreeItem(HWND tree, const wchar_t* text, unsigned long data,
                               HTREEITEM parent, HTREEITEM after, unsigned long);

TKUI_API int SetIconState(HWND tree, HTREEITEM item, unsigned long image);

// 0 when the item cannot be read; otherwise sets its text and returns 1.
TKUI_API int SetTreeItemText(HWND tree, HTREEITEM item, wchar_t* text);
TKUI_API int SetTreeItemText(HWND tree, long data, wchar_t* text);

// The first item, in tree order from the first root item, whose text
// equals `text` ignoring case, or whose data equals `data`; null when none.
TKUI_API HTREEITEM GetTreeItem(HWND tree, const wchar_t* text);
TKUI_API HTREEITEM GetTreeItem(HWND tree, long data);

// Selects (caret) the item GetTreeItem finds; 1, or 0 when not found.
TKUI_API int SelectTreeItem(HWND tree, long data);
TKUI_API int SelectTreeItem(HWND tree, const wchar_t* text);

} // namespace TK
