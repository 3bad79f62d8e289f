// The lesson trees of the lesson panel's tabs, addressed by tab index; it
// owns them. Forwarders by tab do nothing (0 or none) for a tab without a
// tree.
#pragma once

#include "tkbase/Platform.h"
#include "tktutor/Export.h"
#include "tktutor/views/TreeLesson.h"

#include <commctrl.h>

#include <memory>
#include <vector>

namespace TK {

class CLessonList;

class TKTUTOR_API CTreeLessonList {
public:
    CTreeLessonList();
    virtual ~CTreeLessonList();
    CTreeLessonList(const CTreeLessonList&) = delete;
    CTreeLessonList& operator=(const CTreeLessonList&) = delete;

    // A new tree created on `parent` and appended; null when its control
    // cannot be made.
    CTreeLesson* AddTree(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id);
    CTreeLesson* Get(unsigned long tab) const;
    size_t GetCount() const { return m_Trees.size(); }
    // Shows the tree of `tab` and hides the others.
    void ShowTree(unsigned long tab);
    // Every tree to `rect` (x, y, width, height).
    void MoveWindow(const RECT& rect);
    void SetColor(COLORREF back, COLORREF text);
    void Clear();

    void Init(unsigned long tab);
    int FillLesson(unsigned long tab, unsigned long mode);
    int SelectItem(unsigned long tab, unsigned long id);
    int SelectItem(unsigned long tab, const wchar_t* text);
    int ClickBegin(unsigned long tab, TVHITTESTINFO& hit);
    CLessonList* GetpLessonList(unsigned long tab) const;
    void SetpLessonList(unsigned long tab, CLessonList* list);
    void DeleteAllItems(unsigned long tab);
    unsigned long GetActiveID(unsigned long tab) const;
    void SetCurID(unsigned long tab, unsigned long id);
    unsigned long GetCurID(unsigned long tab) const;
    void SetFocus(unsigned long tab);
    long NewLesson(unsigned long tab);
    long DeleteLesson(unsigned long tab);

    // The tree of `tab` activates `id`; the others lose their active
    // lesson, unless `id` is none.
    void ActivateItem(unsigned long tab, unsigned long id);
    // The end of a click in the tree of `tab`; when it activated a lesson,
    // the others lose theirs. The tree's result.
    int ClickEnd(unsigned long tab, TVHITTESTINFO& hit);
    // The tree of `tab` activates its selected entry; the others lose
    // their active lesson.
    void ActivateSelectedItem(unsigned long tab);

private:
    void DeActivateOthers(unsigned long tab);

    std::vector<std::unique_ptr<CTreeLesson>> m_Trees; // in tab order
};

} // namespace TK
