// The lesson panel: the lesson trees of the two tabs (0 the standard
// courses, 1 the user's lessons) with their button panels. It shows the
// selected entry in the lesson editor panel, asks to save unsaved edits
// before another entry is shown, checks the names the user gives lessons,
// and tells its parent of an activated lesson (3000), a new lesson file
// (3002), a deleted lesson (3003) and a tab change (3012).
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/String.h"
#include "tktutor/Export.h"
#include "tktutor/views/TreeLessonList.h"
#include "tkui/Static.h"

#include <commctrl.h>

namespace TK {

class CLessonList;
class CTabCtrl;
class CViewLesson;

// The texts of refused lesson names, by reason (tktutor/model/LessonName.h).
struct SLessonNameTexts {
    CString caption;
    CString chars;
    CString device;
    CString end;
    CString tooLong;
    CString taken;
};

class TKTUTOR_API CViewTreeLesson : public CStatic {
public:
    enum {
        ID_TREE_COURSE = 2020,
        ID_TREE_USER = 2021,
        ID_TABS = 2022,
        ID_TAB_COURSE = 2023,
        ID_TAB_USER = 2024,
        ID_COURSE_PANEL = 2025,
        ID_USER_PANEL = 2026,
        ID_NEW = 750,
        ID_DELETE = 751,
        CMD_ACTIVATE = 3000,
        CMD_NEW_FILE = 3002,
        CMD_DELETED = 3003,
        CMD_ACTIVATE_SELECTED = 3005,
        CMD_SWITCH_FOCUS = 3006,
        CMD_TAB_CHANGED = 3012,
    };

    CViewTreeLesson();
    ~CViewTreeLesson() override;

    using CStatic::Create;
    // The panel window with the trees of both tabs.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    CTabCtrl* CreateTabs(HINSTANCE instance, const wchar_t* skinFolder);
    void AddCoursePanel(HINSTANCE instance, const wchar_t* skinFolder);
    // With the new (750) and delete (751) buttons.
    void AddUserPanel(HINSTANCE instance, const wchar_t* skinFolder);
    // The trees to the area under the strips.
    void Update();

    void SetpLessonList(CLessonList* standard, CLessonList* user);
    void SetpViewLesson(CViewLesson* view) { m_pViewLesson = view; }
    void SetTextHelp(const wchar_t* text) { m_TextHelp = text; }
    void SetNameTexts(const SLessonNameTexts& texts) { m_NameTexts = texts; }
    void SetActiveNumTab(unsigned long tab) { m_nActiveTab = tab; }
    unsigned long GetActiveNumTab() const { return m_nActiveTab; }
    virtual void SetActiveTab(unsigned long tab);
    // Refills the active tree (mode as CTreeLesson::FillLesson) and shows
    // its selection; 1 when the library has entries.
    int FillLesson(unsigned long mode);
    unsigned long GetSelectedID() const { return m_Trees.GetCurID(m_nActiveTab); }
    void SetSelectedID(unsigned long id) { m_Trees.SetCurID(m_nActiveTab, id); }
    unsigned long GetActiveID() const { return m_Trees.GetActiveID(m_nActiveTab); }
    void ActivateItem(unsigned long id) { m_Trees.ActivateItem(m_nActiveTab, id); }
    // Init and DeleteAllItems of the active tree.
    void DeleteAllLessons();
    // Every tree empties and the editor lets go of its lesson: the
    // libraries are about to be loaded again.
    void DropLessons();
    // The selected entry in the editor.
    void SetLessonToView();
    CTreeLessonList& Trees() { return m_Trees; }
    CTreeLesson* ActiveTree() const { return m_Trees.Get(m_nActiveTab); }

    HWND SetFocus() override;
    // Hiding asks to save unsaved edits; only the active tab's tree shows.
    BOOL ShowWindow(int cmdShow) override;
    // The skin's picture: two pixels, the trees' background and text.
    int LoadBitmapW(const wchar_t* path, DWORD flags) override;
    void Draw(HDC dc) override;
    int OnSize(UINT type, int width, int height) override;
    // No accelerator while a label is edited: Space and Delete belong to
    // the name being typed.
    int TranslateAcceleratorW(MSG* msg) override;

    LRESULT OnNotify(WPARAM wParam, NMHDR* header) override;
    void OnCommand(UINT code, UINT id, HWND control) override;
    virtual void OnSelchanged(NMTREEVIEWW* info);
    // 1 to keep the selection: unsaved edits the learner would not save.
    virtual LRESULT OnSelchanging(NMTREEVIEWW* info);
    virtual void OnItemexpanded(NMTREEVIEWW* info);
    virtual void OnClick();
    virtual LRESULT OnBeginLabelEdit(NMTVDISPINFOW* info);
    virtual LRESULT OnEndLabelEdit(NMTVDISPINFOW* info);
    virtual void OnNewLesson();
    virtual void OnDeleteLesson();
    virtual void OnSwitchFocus();
    virtual void OnChangedTab(unsigned long tab);

protected:
    // The delete button follows the selected entry.
    void UpdateDeleteButton();
    // Asks to save unsaved edits; 1 when none remain.
    int SaveEdits();
    void SendParent(UINT command);
    int IsOwnTree(HWND window) const;

    CTreeLessonList m_Trees;
    CViewLesson* m_pViewLesson; // not owned
    unsigned long m_nActiveTab;
    CString m_TextHelp;
    SLessonNameTexts m_NameTexts;
    int m_bAsking;              // the confirmation box is open
    int m_bFilling;             // the program changes the trees' items
};

} // namespace TK
