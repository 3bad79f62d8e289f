// One lesson library as a tree: its sections as top-level items, their
// lessons below, each item carrying its lesson ID. It keeps the selected
// entry (cur ID) and the active lesson (the one being typed, with its own
// icon), creates the user's new lessons and deletes them.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/String.h"
#include "tktutor/Export.h"
#include "tkui/Tree.h"

#include <commctrl.h>

namespace TK {

class CLessonList;

class TKTUTOR_API CTreeLesson : public CTree {
public:
    enum : unsigned long { NO_ID = 0xFFFFFFFF };
    // Item icons (image index = selected-image index).
    enum { ICON_CLOSED = 0, ICON_OPEN = 1, ICON_LESSON = 2, ICON_ACTIVE = 3 };

    CTreeLesson();
    ~CTreeLesson() override;

    using CTree::Create;
    // The control, its image list of the four icons and its font; 1, or 0
    // when the control cannot be made.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    void OnSelchanged(NMHDR* header, long* result) override;
    void OnSelchanging(NMHDR* header, long* result) override;
    void OnCommand(UINT code, UINT id, HWND control) override;

    // No selected or active item, both IDs none, nothing to select by name.
    void Init();
    void SetpLessonList(CLessonList* list) { m_pLessonList = list; }
    CLessonList* GetpLessonList() const { return m_pLessonList; }
    void SetCurID(unsigned long id) { m_nCurID = id; }
    unsigned long GetCurID() const { return m_nCurID; }
    unsigned long GetActiveID() const { return m_nActiveID; }
    const wchar_t* GetNameToSelect() const { return m_NameToSelect.GetW(); }

    // Fills the tree, then selects by cur ID (mode 1) or by the name to
    // select (mode 2). 0, with cur ID none, for a missing or empty library.
    int FillLesson(unsigned long mode);
    // Selects the entry `id` (starting label editing after NewLesson); 0
    // while the tree is being cleared.
    int SelectItem(unsigned long id);
    // Selects the first item of that text, ignoring case; 0 while clearing,
    // for an empty text or when there is no such item.
    int SelectItem(const wchar_t* text);
    // Marks the lesson `id` as the active one; sections are never active.
    void ActivateItem(unsigned long id);
    void DeActivateItem();
    void ActivateSelectedItem() { ActivateItem(m_nCurID); }
    // The press of a click: selects the item under `hit.pt` (client
    // coordinates); 1 when there is one.
    int ClickBegin(TVHITTESTINFO& hit);
    // The release: a click on a lesson's icon activates it; 1 then.
    int ClickEnd(TVHITTESTINFO& hit);
    // Creates the empty user lesson "New" (or "New(1)", ...) and remembers
    // its name to select and rename after the next fill; 1, or 0 without a
    // library.
    long NewLesson();
    // Sends the selected user lesson to the recycle bin; 1 when it went,
    // 0 when nothing was deleted (not a user lesson, or cancelled).
    long DeleteLesson();
    void DeleteAllItems();
    // The item of an entry, or null.
    HTREEITEM GetItemOf(unsigned long id) { return GetItem(static_cast<long>(id)); }

protected:
    // Adds the library's entries.
    void FillLesson();

    HTREEITEM m_hSelItem;        // not owned (an item of the control)
    HTREEITEM m_hActiveItem;
    unsigned long m_nCurID;
    unsigned long m_nActiveID;
    CString m_NameToSelect;
    int m_bRenamePending;
    int m_bClearing;
    CLessonList* m_pLessonList;  // not owned
    HFONT m_hFont;               // owned
    HIMAGELIST m_hImageList;     // owned
};

} // namespace TK
