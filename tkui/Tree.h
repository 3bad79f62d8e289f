// A tree view control (class "SysTreeView32") with buttons, lines, editable
// labels and full-row selection, light text on black. Selection
// notifications reflected to it call OnSelchanged / OnSelchanging, which
// derived trees override; every notification is then passed on to the
// parent as a message numbered by its code.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Skin.h"
#include "tkui/TreeItems.h"

#include <commctrl.h>

namespace TK {

class TKUI_API CTree : public CSkin {
public:
    CTree();
    ~CTree() override;

    // Lays nothing out.
    int OnSize(UINT type, int width, int height) override;
    LRESULT OnNotify(WPARAM wParam, NMHDR* header) override;
    using CSkin::Create;
    // The control (x, y, width, height in `rect`), not subclassed; 1, or 0
    // when it cannot be made.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    // Do nothing here.
    virtual void OnSelchanged(NMHDR* header, long* result);
    virtual void OnSelchanging(NMHDR* header, long* result);

    // Deletes all items and sets the scroll time in milliseconds.
    void Init(UINT scrollTime);
    BOOL DeleteAllItems();
    void SetColor(COLORREF back, COLORREF text);
    HTREEITEM AddItem(const wchar_t* text, unsigned long data, HTREEITEM parent, HTREEITEM after,
                      int image);
    HTREEITEM GetItem(const wchar_t* text);
    HTREEITEM GetItem(long data);
    int SelectItem(long data);
    int SelectItem(const wchar_t* text);
    int SetIconState(HTREEITEM item, unsigned long image);
    int SetTreeItemText(HTREEITEM item, wchar_t* text);
    BOOL Select(HTREEITEM item);
    HWND EditLabel(HTREEITEM item);
    LPARAM GetItemParam(HTREEITEM item);
    // The item's text into `buffer` of TREE_TEXT_SIZE (1024) units.
    BOOL GetItemText(HTREEITEM item, wchar_t* buffer);
};

} // namespace TK
