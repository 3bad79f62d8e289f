/*
 * Ties the charts to the tab strip, the panels and the score table. Commands arrive in OnCommand;
 * chart choices run through SetCurGraph and point choices through SelectActivePoint, which update
 * the chart and the table and then tell the parent. The page number in m_nActiveTab also serves as
 * panel index and must agree with the Graphic's current section. During setup, ShowButtons comes
 * first, then AddCoursePanel, which removes all panels, then AddLettersPanel. SetCurGraph does
 * nothing until a score view is set.
 */
#include "tktutor/views/ViewGraph.h"

#include "tkbase/Bitmap.h"
#include "tktutor/views/ViewScore.h"
#include "tkui/Panel.h"
#include "tkui/TabCtrl.h"

#include <string>

namespace TK {

namespace {

const unsigned long kAll = static_cast<unsigned long>(-1);

std::wstring Picture(const wchar_t* folder, DWORD id)
{
    // The folder is joined as it stands, so it must end with a backslash: "skin\" and 701 give
    // "skin\701.bmp". A null folder leaves the bare file name.
    return std::wstring(folder ? folder : L"") + std::to_wstring(id) + L".bmp";
}

} // namespace

CViewGraph::CViewGraph() : m_nActiveTab(TAB_COURSE), m_pViewScore(nullptr), m_bShowButtons(0)
{
    // The base gets a pointer to the current chart, so this has to be repeated whenever the page
    // or graph changes, as SetCurGraph and ShowPage do.
    SetpGraph(m_Graphic.GetpCurrent());
}

CViewGraph::~CViewGraph() {}

CTabCtrl* CViewGraph::CreateTabs(HINSTANCE instance, const wchar_t* folder)
{
    CTabCtrl* tabs = AddTabCtrl(instance, ID_TABS);
    if (tabs)
        tabs->SetBackImg(Picture(folder, 1000).c_str());
    return tabs;
}

void CViewGraph::ShowButtons(int on)
{
    // Only stores the flag, and on the lesson page not even that; the button itself is made in
    // AddCoursePanel.
    if (m_nActiveTab == TAB_COURSE)
        m_bShowButtons = on;
}

void CViewGraph::AddCoursePanel(HINSTANCE instance, const wchar_t* folder)
{
    // The course panel is always panel 0: a new skin replaces both.
    RemovePanels();
    CPanel* panel = AddPanel(instance, ID_PANEL_COURSE);
    if (!panel)
        return;
    panel->LoadBitmapW(Picture(folder, 700).c_str(), 1);
    // The control IDs are also the names of their pictures, 701.bmp to 703.bmp.
    for (DWORD id : {ID_SPEED, ID_ACCURACY, ID_TIME})
        panel->AddCheckBox(id, Picture(folder, id).c_str());
    if (m_bShowButtons)
        panel->AddButton(ID_DELETE, Picture(folder, ID_DELETE).c_str());
    panel->SetCheck(ID_SPEED, 1);
    RECT client = {};
    GetClientRect(&client);
    // A new panel changes the room left for the chart without the window being resized, so the
    // layout is run again with the present client size.
    OnSize(SIZE_RESTORED, client.right, client.bottom);
}

void CViewGraph::AddLettersPanel(HINSTANCE instance, const wchar_t* folder)
{
    // Has to become panel 1, because ShowPanel and GetpPanel are called with the tab number as
    // index.
    CPanel* panel = AddPanel(instance, ID_PANEL_LESSON);
    if (!panel)
        return;
    panel->LoadBitmapW(Picture(folder, 700).c_str(), 1);
    panel->AddCheckBox(ID_ACCURACY, Picture(folder, ID_ACCURACY).c_str());
    panel->SetCheck(ID_ACCURACY, 1);
    RECT client = {};
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.right, client.bottom);
    ShowPanel(m_nActiveTab);
}

int CViewGraph::LoadBitmapW(const wchar_t* path, DWORD flags)
{
    if (!CDiagram::LoadBitmapW(path, flags))
        return 0;
    CListRGBA colours;
    // If the colours cannot be read from the picture, the charts keep the ones they had and the
    // load still counts as done.
    if (ImportDibToRGBA(m_Dib, colours, kAll, kAll))
        m_Graphic.SetFormat(colours);
    return 1;
}

void CViewGraph::RemoveAll()
{
    m_Graphic.RemoveCourse();
    m_Graphic.RemoveLesson();
}

DWORD CViewGraph::GetActiveGraph() const
{
    if (m_nActiveTab == TAB_COURSE)
        return m_Graphic.GetCurGraphCourse();
    if (m_nActiveTab == TAB_LESSON)
        return m_Graphic.GetCurGraphLesson();
    return 0;
}

// Moves the mark in the chart only; SelectActivePoint also moves the table's row and notifies the
// parent.
void CViewGraph::SetActivePoint(DWORD i)
{
    m_Graphic.SetActivePoint(i);
    Invalidate(FALSE);
}

void CViewGraph::SetActivePointLesson(DWORD i)
{
    m_Graphic.SetActivePointLesson(i);
    Invalidate(FALSE);
}

void CViewGraph::SetActiveLastPoint()
{
    m_Graphic.SetActiveLastPoint();
    Invalidate(FALSE);
}

void CViewGraph::Update()
{
    RECT content = {};
    GetPosChild(content);
    m_Graphic.Update(content);
    CPanel* course = GetpPanel(0);
    // The button exists only when the flag was set, and the current chart is a course chart only
    // on the course page, so both are tested before the count is used.
    if (course && m_bShowButtons && m_nActiveTab == TAB_COURSE) {
        const CGraphList* chart = m_Graphic.GetpCurrent();
        course->EnableCtrl(ID_DELETE, chart && chart->GetCount() > 0);
    }
}

int CViewGraph::OnSize(UINT type, int width, int height)
{
    const int result = CDiagram::OnSize(type, width, height);
    Update();
    return result;
}

int CViewGraph::OnInputLangChange(UINT, HKL)
{
    return 1;
}

void CViewGraph::Notify(DWORD id, LPARAM lParam)
{
    // The ID fills wParam, so the parent sees a command with notification code 0. SendMessage
    // returns only after the parent has handled it.
    if (m_hWnd)
        SendMessageW(::GetParent(m_hWnd), WM_COMMAND, id, lParam);
}

void CViewGraph::OnCommand(UINT code, UINT id, HWND control)
{
    switch (id) {
    case ID_SPEED:
    case ID_ACCURACY:
    case ID_TIME:
        // Turns box IDs into graph numbers: 701 gives 1, 702 gives 2 and 703 gives 3. SetCurGraph
        // uses the same formula to tick the boxes.
        SetCurGraph(id - ID_SPEED + 1);
        break;
    case ID_DELETE:
        OnDelete(control);
        break;
    case ID_TAB_COURSE:
    case ID_TAB_LESSON:
        // The strip checks the tab.
        CDiagram::OnCommand(code, id, control);
        OnChangedTab(id == ID_TAB_COURSE ? TAB_COURSE : TAB_LESSON);
        break;
    case CMD_NEXT_GRAPH:
        OnSelectNextDiargam();
        break;
    case CMD_PREV_GRAPH:
        OnSelectPrevDiargam();
        break;
    case CMD_NEXT_POINT:
        OnSelectNextPoint();
        break;
    case CMD_PREV_POINT:
        OnSelectPrevPoint();
        break;
    default:
        CDiagram::OnCommand(code, id, control);
        break;
    }
}

int CViewGraph::OnDelete(HWND sender)
{
    // The attempt leaves the charts before the parent hears of it, so its handler already sees the
    // reduced charts.
    const int removed = m_Graphic.Delete();
    if (removed)
        Notify(NOTIFY_DELETED, reinterpret_cast<LPARAM>(sender));
    Invalidate(FALSE);
    return removed;
}

void CViewGraph::SetCurGraph(DWORD g)
{
    if (!m_pViewScore)
        return;
    // Comes first, because GetpCurrent further down depends on the section.
    m_Graphic.SetCurSection(m_nActiveTab);
    CPanel* panel = GetpPanel(m_nActiveTab);
    if (m_nActiveTab == TAB_COURSE) {
        m_Graphic.SetCurGraphCourse(g);
        if (g >= Graphic::GRAPH_SPEED && g <= Graphic::GRAPH_TIME)
            m_pViewScore->SetActiveColumn(g);
        // The boxes act like radio buttons: exactly the one matching g is ticked, and a click on a
        // ticked box ticks it again.
        if (panel)
            for (DWORD box : {ID_SPEED, ID_ACCURACY, ID_TIME})
                panel->SetCheck(box, box - ID_SPEED + 1 == g);
    } else {
        // The letter chart is the lesson page's only one: every choice
        // (Ctrl+1 to Ctrl+3, its one box) shows it.
        m_Graphic.SetCurGraphLesson(Graphic::GRAPH_LETTERS);
        m_pViewScore->SetActiveColumn(1);
        if (panel)
            panel->SetCheck(ID_ACCURACY, 1);
    }
    SetpGraph(m_Graphic.GetpCurrent());
    Update();
    Notify(NOTIFY_GRAPH);
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CViewGraph::ShowPage(DWORD tab)
{
    // Repeated here because SetCurGraph returns before this step when there is no score view.
    SetpGraph(m_Graphic.GetpCurrent());
    ShowPanel(tab);
    Update();
}

void CViewGraph::OnChangedTab(DWORD tab)
{
    // Set before SetCurGraph, which reads it to choose the page. Passing the page's own remembered
    // graph brings its box and table column back in step.
    m_nActiveTab = tab;
    m_Graphic.SetCurSection(tab);
    SetCurGraph(tab == TAB_COURSE ? m_Graphic.GetCurGraphCourse() : m_Graphic.GetCurGraphLesson());
    Notify(NOTIFY_PAGE);
    ShowPage(tab);
}

// The change made by code: the base is told of the tab, and NOTIFY_PAGE is not sent, unlike in
// OnChangedTab. NOTIFY_GRAPH still goes out through SetCurGraph.
void CViewGraph::SetActiveTab(DWORD tab)
{
    CDiagram::SetActiveTab(tab);
    m_nActiveTab = tab;
    m_Graphic.SetCurSection(tab);
    SetCurGraph(tab == TAB_COURSE ? m_Graphic.GetCurGraphCourse() : m_Graphic.GetCurGraphLesson());
    ShowPage(tab);
}

void CViewGraph::SelectActivePoint(int i)
{
    if (i == -1)
        return;
    SetActivePoint(static_cast<DWORD>(i));
    if (m_pViewScore) {
        // The point's index is used directly as the row number, so the chart and the table must
        // list their entries in the same order.
        m_pViewScore->SetActiveRow(static_cast<DWORD>(i));
        m_pViewScore->UpdateScrollPos();
    }
    Notify(NOTIFY_POINT);
}

void CViewGraph::OnLButtonDown(UINT, int x, int y)
{
    SetFocus();
    // A result of -1 from Hit changes no selection, so such a click only takes the focus.
    SelectActivePoint(m_Graphic.Hit(x, y));
}

void CViewGraph::OnLButtonDblClick(UINT, int x, int y)
{
    SelectActivePoint(m_Graphic.Hit(x, y));
    // Sent after the selection, so the parent already knows the point when the double click
    // arrives.
    Notify(NOTIFY_DBLCLICK);
}

void CViewGraph::OnSelectNextDiargam()
{
    if (m_nActiveTab == TAB_LESSON) {
        OnSelectNextPoint();
        return;
    }
    const DWORD g = m_Graphic.GetCurGraphCourse();
    // Wraps around: after the time graph comes the speed graph again. The lesson page has a single
    // chart, so there the same command steps through its points instead.
    SetCurGraph(g >= Graphic::GRAPH_TIME ? Graphic::GRAPH_SPEED : g + 1);
}

void CViewGraph::OnSelectPrevDiargam()
{
    if (m_nActiveTab == TAB_LESSON) {
        OnSelectPrevPoint();
        return;
    }
    const DWORD g = m_Graphic.GetCurGraphCourse();
    // The same ring backwards: from speed it goes to time.
    SetCurGraph(g <= Graphic::GRAPH_SPEED ? Graphic::GRAPH_TIME : g - 1);
}

void CViewGraph::OnSelectNextPoint()
{
    m_Graphic.SelectNextPoint();
    // The cast turns a DWORD with all bits set into -1, which SelectActivePoint ignores, so having
    // no active point causes no row change and no message.
    SelectActivePoint(static_cast<int>(m_Graphic.GetActivePoint()));
}

void CViewGraph::OnSelectPrevPoint()
{
    m_Graphic.SelectPrevPoint();
    SelectActivePoint(static_cast<int>(m_Graphic.GetActivePoint()));
}

} // namespace TK
