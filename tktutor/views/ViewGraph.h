// The statistics graph view: a tab strip (course, lesson), a panel of check
// boxes choosing the chart and a delete button, and the chart itself. The
// course page shows the speed, accuracy or time of every attempt, the
// lesson page the errors per character of the selected attempt. The
// selected attempt (the active point) moves together with the score
// table's active row. Commands it sends its parent: 3001 the selected
// attempt was removed from the charts (lParam: the sender), 3014 the page
// changed, 3016 the chart changed, 3017 a point was selected, 3018 a
// double click.
#pragma once

#include "tkbase/Platform.h"
#include "tktutor/Export.h"
#include "tktutor/views/Graphic.h"
#include "tkui/Diagram.h"

namespace TK {

class CTabCtrl;
class CViewScore;

class TKTUTOR_API CViewGraph : public CDiagram {
public:
    enum : DWORD {
        ID_TABS = 2002,
        ID_TAB_COURSE = 2003,
        ID_TAB_LESSON = 2004,
        ID_PANEL_COURSE = 2005,
        ID_PANEL_LESSON = 2006,
        ID_SPEED = 701,
        ID_ACCURACY = 702,
        ID_TIME = 703,
        ID_DELETE = 751,
        CMD_NEXT_GRAPH = 3008,
        CMD_PREV_GRAPH = 3009,
        CMD_NEXT_POINT = 3010,
        CMD_PREV_POINT = 3011,
        NOTIFY_DELETED = 3001,
        NOTIFY_PAGE = 3014,
        NOTIFY_GRAPH = 3016,
        NOTIFY_POINT = 3017,
        NOTIFY_DBLCLICK = 3018,
    };
    enum : DWORD { TAB_COURSE = 0, TAB_LESSON = 1 };

    CViewGraph();
    ~CViewGraph() override;

    // The tab strip 2002 with its ground "1000.bmp" of `folder` (which ends
    // with a backslash); the caller adds the tabs 2003 and 2004.
    CTabCtrl* CreateTabs(HINSTANCE instance, const wchar_t* folder);
    // Whether the course panel gets the delete button; only while the
    // course page is shown, and before AddCoursePanel.
    void ShowButtons(int on);
    // Panel 2005 (check boxes 701, 702, 703 and the delete button), 701
    // ticked; the panels made before go. Then panel 2006 (check box 702,
    // ticked).
    void AddCoursePanel(HINSTANCE instance, const wchar_t* folder);
    void AddLettersPanel(HINSTANCE instance, const wchar_t* folder);
    void SetpViewScore(CViewScore* view) { m_pViewScore = view; }
    CViewScore* GetpViewScore() const { return m_pViewScore; }
    void SetActiveNumTab(DWORD tab) { m_nActiveTab = tab; }
    DWORD GetActiveNumTab() const { return m_nActiveTab; }

    // The skin's picture; its pixels are the charts' eight colours. 1, or
    // 0 when it could not be loaded.
    int LoadBitmapW(const wchar_t* path, DWORD flags) override;

    void AddSpeed(int x, int y, const wchar_t* label) { m_Graphic.AddSpeed(x, y, label); }
    void AddError(int x, int y, const wchar_t* label) { m_Graphic.AddError(x, y, label); }
    void AddTime(int x, const SYSTEMTIME& time, const wchar_t* label) { m_Graphic.AddTime(x, time, label); }
    void AddLetError(int x, int y, const wchar_t* label) { m_Graphic.AddLetError(x, y, label); }
    void RemoveCourse() { m_Graphic.RemoveCourse(); }
    void RemoveLesson() { m_Graphic.RemoveLesson(); }
    void RemoveAll();
    void SetHeadersGeneral(const wchar_t* speed, const wchar_t* accuracy, const wchar_t* time)
    {
        m_Graphic.SetHeadersGeneral(speed, accuracy, time);
    }
    void SetHeadersGeneralAdd(const wchar_t* text) { m_Graphic.SetHeadersGeneralAdd(text); }
    void SetHeadersLesson(const wchar_t* text) { m_Graphic.SetHeadersLesson(text); }
    void SetHeadersLessonAdd(const wchar_t* text) { m_Graphic.SetHeadersLessonAdd(text); }

    // The course graph on the course page, the lesson graph on the lesson
    // page.
    DWORD GetActiveGraph() const;
    DWORD GetActivePointCourse() const { return m_Graphic.GetActivePointCourse(); }
    DWORD GetActivePointLesson() const { return m_Graphic.GetActivePointLesson(); }
    void SetActivePoint(DWORD i);
    void SetActivePointLesson(DWORD i);
    void SetActiveLastPoint();
    Graphic& GetGraphic() { return m_Graphic; }

    // The charts get the area below the strip and panel; the delete button
    // is enabled while the course chart has attempts.
    void Update();
    int OnSize(UINT type, int width, int height) override;
    int OnInputLangChange(UINT charset, HKL layout) override;
    void OnCommand(UINT code, UINT id, HWND control) override;
    void OnLButtonDown(UINT flags, int x, int y) override;
    void OnLButtonDblClick(UINT flags, int x, int y) override;

    // Chooses graph g of the page shown (the lesson page has only the
    // letter chart), ticks its box and makes the score table's matching
    // column active; nothing without a score view.
    void SetCurGraph(DWORD g);
    virtual void OnChangedTab(DWORD tab);
    void SetActiveTab(DWORD tab) override;
    // Selects point i (nothing for -1) with the score table's row.
    void SelectActivePoint(int i);
    // Right, Left: the next or previous chart on the course page; on the
    // lesson page, with Down and Up, the next or previous character.
    void OnSelectNextDiargam();
    void OnSelectPrevDiargam();
    void OnSelectNextPoint();
    void OnSelectPrevPoint();
    // The Graphic's Delete, and 3001 to the parent when an attempt went.
    int OnDelete(HWND sender);

protected:
    void Notify(DWORD id, LPARAM lParam = 0);
    // Shows the page's chart and panel.
    void ShowPage(DWORD tab);

    Graphic m_Graphic;
    DWORD m_nActiveTab;
    CViewScore* m_pViewScore; // not owned
    int m_bShowButtons;
};

} // namespace TK
