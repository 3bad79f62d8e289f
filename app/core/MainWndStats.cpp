// The main window's statistics: the graph and the score table filled from
// the attempts of the current keyboard layout, their tabs, panels and keys,
// and the commands they send.
#include "app/core/MainWnd.h"

#include "app/core/TastiroDoc.h"

#include "tkbase/MsgError.h"
#include "tkbase/SysInfo.h"
#include "tkbase/TimeText.h"
#include "tktutor/model/Lap.h"
#include "tktutor/model/LapList.h"
#include "tktutor/model/StatLetter.h"
#include "tktutor/model/StatLetterList.h"
#include "tktutor/views/ViewGraph.h"
#include "tktutor/views/ViewScore.h"

#include <string>

namespace {

// The attempts come from the document's current list and go to the graph first, then to the score
// table, which follows the graph's page and active point. The views answer with commands 3001 and
// 3014 to 3018, and their handlers store the choice in the placement, refill the views or delete
// an attempt. The x steps turn a list index into a chart position.
enum {
    CMD_DELETE_ATTEMPT = 3001,
    CMD_GRAPH_PANEL = 3014,
    CMD_SCORE_TAB = 3015,
    CMD_GRAPH = 3016,
    CMD_POINT = 3017,
    CMD_GRAPH_DBLCLICK = 3018,
    X_STEP_ATTEMPT = 10, // x of attempt i in the course charts: 10 i
    X_STEP_LETTER = 25,  // x of character i in the letter chart, in pixels
    DATE_SIZE = 32,      // "mm/dd/yy" and room to spare
};

// FillScore names and fills columns 0 to 3 by number, so this count must change together with it.
// Each column gets the width 100 / 4 = 25.
const DWORD kColumns = 4;

} // namespace

// The columns start without names because FillScore names them to suit the graph's page. Columns
// are added and none removed, so this is a set-up step and not a refresh.
void CMainWnd::InitStatisticsViews()
{
    if (!m_pViewGraph || !m_pViewScore)
        return;
    for (DWORD i = 0; i < kColumns; ++i)
        m_pViewScore->AddColumn(100 / kColumns, L"");
    m_pViewGraph->SetpViewScore(m_pViewScore);
    m_pViewScore->SetpScoreGraph(m_pViewGraph);
    m_pViewGraph->ShowButtons(1);
    SetHeadersLayout();
    SetHeaders();
}

int CMainWnd::CreateGraphAccelerators()
{
    // A graph that is absent or has no window yet is no failure; 0 is kept for a table that could
    // not be made.
    if (!m_pViewGraph || !m_pViewGraph->GetHandle())
        return 1;
    ACCEL keys[] = {
        {FVIRTKEY | FCONTROL, '1', TK::CViewGraph::ID_SPEED},
        {FVIRTKEY | FCONTROL, '2', TK::CViewGraph::ID_ACCURACY},
        {FVIRTKEY | FCONTROL, '3', TK::CViewGraph::ID_TIME},
        {FVIRTKEY, VK_DELETE, TK::CViewGraph::ID_DELETE},
        {FVIRTKEY, VK_RIGHT, TK::CViewGraph::CMD_NEXT_GRAPH},
        {FVIRTKEY, VK_LEFT, TK::CViewGraph::CMD_PREV_GRAPH},
        {FVIRTKEY, VK_DOWN, TK::CViewGraph::CMD_NEXT_POINT},
        {FVIRTKEY, VK_UP, TK::CViewGraph::CMD_PREV_POINT},
    };
    return m_pViewGraph->CreateAccelerators(keys, static_cast<int>(sizeof(keys) / sizeof(keys[0])));
}

void CMainWnd::ApplyStatisticsSkin(const wchar_t* folder)
{
    if (!m_pViewGraph || !m_pViewGraph->GetHandle() || !m_pDoc)
        return;
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::wstring pictures(folder);
    m_pViewGraph->CreateTabs(instance, folder);
    m_pViewGraph->AddTab(TK::CViewGraph::ID_TAB_COURSE, (pictures + L"1004.bmp").c_str(),
                         LangText("Course").c_str());
    m_pViewGraph->AddTab(TK::CViewGraph::ID_TAB_LESSON, (pictures + L"1002.bmp").c_str(),
                         LangText("Lesson").c_str());
    m_pViewGraph->AddCoursePanel(instance, folder);
    m_pViewGraph->AddLettersPanel(instance, folder);
    // The chart of the placement is a course chart; the page follows.
    const CWinPos* place = m_pDoc->GetWinPos();
    // A stored value outside GRAPH_SPEED to GRAPH_TIME falls back to the speed chart instead of
    // reaching SetCurGraph.
    DWORD graph = place->m_nGraph;
    if (graph < TK::Graphic::GRAPH_SPEED || graph > TK::Graphic::GRAPH_TIME)
        graph = TK::Graphic::GRAPH_SPEED;
    // Tabs set by the program would otherwise beep like the user's own commands. The earlier value
    // is kept and put back, rather than set to 1, so a caller that already silenced the window
    // stays silent.
    const int sound = m_bClickSound;
    m_bClickSound = 0;
    // The course page is opened first because the chart chosen next belongs to it; only then does
    // the remembered page come up.
    m_pViewGraph->SetActiveTab(TK::CViewGraph::TAB_COURSE);
    m_pViewGraph->SetCurGraph(graph);
    m_pViewGraph->SetActiveTab(place->m_nGraphPanel == TK::CViewGraph::TAB_LESSON
                                   ? TK::CViewGraph::TAB_LESSON
                                   : TK::CViewGraph::TAB_COURSE);
    m_bClickSound = sound;
}

int CMainWnd::OnStatisticsCommand(UINT id)
{
    switch (id) {
    case CMD_DELETE_ATTEMPT:
        OnDeleteAttempt();
        return 1;
    case CMD_GRAPH_PANEL:
        OnGraphPanel();
        return 1;
    case CMD_SCORE_TAB:
        OnScoreTab();
        return 1;
    case CMD_GRAPH:
        OnGraph();
        return 1;
    // Recognised, but there is nothing to do; the 1 keeps the command from being treated as
    // unknown.
    case CMD_POINT:
        return 1;
    case CMD_GRAPH_DBLCLICK:
        OnLettersPanel();
        return 1;
    default:
        return 0;
    }
}

// The order matters, as each step reads what the one before has set. With five attempts FillGraphs
// places points 0 to 4, the last becomes active, FillGraphLesson loads the letters of attempt 4,
// and FillScore selects the matching row. The list may be null: each filler then just empties its
// view.
void CMainWnd::RefreshStatistics(TK::CLapList* list)
{
    if (!m_pViewGraph || !m_pViewScore)
        return;
    const int sound = m_bClickSound;
    m_bClickSound = 0;
    m_pViewGraph->SetActiveTab(TK::CViewGraph::TAB_COURSE);
    FillGraphs(list);
    m_pViewGraph->SetActiveLastPoint();
    FillGraphLesson(list);
    FillScore(list);
    m_bClickSound = sound;
}

void CMainWnd::FillGraphs(TK::CLapList* list)
{
    if (!m_pViewGraph || !m_pDoc)
        return;
    // The old points go first, or every refresh would add the same attempts again.
    m_pViewGraph->RemoveCourse();
    const int wpm = m_pDoc->GetOptions()->m_nSpeedWPM;
    const unsigned long count = list ? list->GetCount() : 0;
    wchar_t date[DATE_SIZE];
    for (unsigned long i = 0; i < count; ++i) {
        // The loop stops at an absent attempt instead of skipping it, so that point i remains
        // attempt i of the list.
        const TK::CLap* lap = list->Get(i);
        if (!lap)
            break;
        lap->GetDate(date);
        // Attempt 3 stands at x = 30 in all three course charts, so the same attempt lines up when
        // the chart is switched.
        const int x = static_cast<int>(i) * X_STEP_ATTEMPT;
        m_pViewGraph->AddSpeed(x, wpm ? lap->GetSpeedWPM() : lap->GetSpeedCPM(), date);
        m_pViewGraph->AddError(x, lap->GetAccuracy(), date);
        m_pViewGraph->AddTime(x, lap->GetTotalTime(), date);
    }
    m_pViewGraph->Update();
}

void CMainWnd::FillGraphLesson(TK::CLapList* list)
{
    if (!m_pViewGraph)
        return;
    m_pViewGraph->RemoveLesson();
    // No attempts is an ordinary state: the emptied chart is redrawn without a report. An attempt
    // or letter list that cannot be had, by contrast, is reported.
    if (!list || !list->GetCount()) {
        m_pViewGraph->Update();
        return;
    }
    // The active point serves directly as a list index, which holds because FillGraphs adds one
    // point for each attempt in list order. The course chart must therefore be filled from the
    // same list beforehand.
    TK::CLap* lap = list->Get(m_pViewGraph->GetActivePointCourse());
    if (!lap) {
        TK::CMsgError(L"CMainWnd::FillGraphLesson()", L"lst.Get()");
        return;
    }
    TK::CStatLetterList* letters = lap->GetpStatLetter();
    if (!letters) {
        TK::CMsgError(L"CMainWnd::FillGraphLesson()", L"GetpStatLetter()");
        return;
    }
    wchar_t date[DATE_SIZE];
    lap->GetDate(date);
    m_pViewGraph->SetHeadersLesson((LangText("Errors") + L" - " + date).c_str());
    const std::wstring space = LangText("Space");
    for (unsigned long i = 0; i < letters->GetCount(); ++i) {
        const TK::CStatLetter* letter = letters->Get(i);
        if (!letter) {
            TK::CMsgError(L"CMainWnd::FillGraphLesson()", L"(*pST)[i]");
            return;
        }
        // A space would give an invisible label, so the language's word for it is shown instead.
        const std::wstring label = letter->IsSpace() ? space : std::wstring(1, letter->GetLetter());
        // Character 4 is placed at x = 4 * 25 = 100.
        m_pViewGraph->AddLetError(static_cast<int>(i) * X_STEP_LETTER, letter->GetError(),
                                  label.c_str());
    }
    // Each fill returns to the first character. FillScore reads this position for its active row,
    // so it has to run after this method.
    m_pViewGraph->SetActivePointLesson(0);
    m_pViewGraph->Update();
}

// The graph's page decides which table is built: one row per attempt on the course page, one row
// per character of the active attempt on the lesson page. Failures leave the loops but not the
// method, so the table is redrawn in every case once the views and the document exist.
void CMainWnd::FillScore(TK::CLapList* list)
{
    if (!m_pViewScore || !m_pViewGraph || !m_pDoc)
        return;
    TK::CViewScore& score = *m_pViewScore;
    score.RemoveAllRow();
    const unsigned long count = list ? list->GetCount() : 0;
    if (m_pViewGraph->GetActiveNumTab() == TK::CViewGraph::TAB_COURSE) {
        // Read from the same option as in FillGraphs, so the table and the speed chart show the
        // same unit.
        const int wpm = m_pDoc->GetOptions()->m_nSpeedWPM;
        score.SetNameColumn(0, LangText("Date").c_str());
        score.SetNameColumn(1, LangText(wpm ? "WPM_Short" : "CPM_Short").c_str());
        score.SetNameColumn(2, LangText("Accurance").c_str());
        score.SetNameColumn(3, LangText("Time").c_str());
        // One buffer takes the date and then the time, so its size has to suit both.
        wchar_t text[TK::TIME_TEXT_SIZE];
        for (unsigned long i = 0; i < count; ++i) {
            const TK::CLap* lap = list->Get(i);
            if (!lap)
                break;
            const DWORD row = score.AddRow();
            lap->GetDate(text);
            score.AddCell(0, row, text);
            score.AddCell(1, row, wpm ? lap->GetSpeedWPM() : lap->GetSpeedCPM());
            score.AddCell(2, row, (std::to_wstring(lap->GetAccuracy()) + L"%").c_str());
            SYSTEMTIME time = lap->GetTotalTime();
            TK::FormatToTimeW(text, time, 2, L"m", L"c");
            score.AddCell(3, row, text);
        }
        // The row of the graph's attempt, so that the two stay together.
        score.SetActiveRow(m_pViewGraph->GetActivePointCourse());
    } else {
        score.SetNameColumn(0, LangText("Letter").c_str());
        score.SetNameColumn(1, LangText("Errors").c_str());
        score.SetNameColumn(2, (LangText("Errors") + L" (%)").c_str());
        score.SetNameColumn(3, LangText("InputAll").c_str());
        // An empty list gives a null attempt without a report; only a null attempt in a list that
        // has entries is an error.
        TK::CLap* lap = count ? list->Get(m_pViewGraph->GetActivePointCourse()) : nullptr;
        if (count && !lap) {
            TK::CMsgError(L"CMainWnd::FillScore()", L"lst.Get()");
        } else if (lap) {
            TK::CStatLetterList* letters = lap->GetpStatLetter();
            const std::wstring space = LangText("Space");
            wchar_t text[TK::NUMBER_TEXT_SIZE];
            // An attempt without a letter list leaves the table empty, the condition being tested
            // before the count is read.
            for (unsigned long i = 0; letters && i < letters->GetCount(); ++i) {
                const TK::CStatLetter* letter = letters->Get(i);
                if (!letter) {
                    TK::CMsgError(L"CMainWnd::FillScore()", L"(*pST)[i]");
                    break;
                }
                const DWORD row = score.AddRow();
                const std::wstring label =
                    letter->IsSpace() ? space : std::wstring(1, letter->GetLetter());
                score.AddCell(0, row, label.c_str());
                score.AddCell(1, row, letter->GetError());
                letter->GetErrorRatio(text);
                score.AddCell(2, row, text);
                score.AddCell(3, row, letter->GetNumber());
            }
        }
        // Row i and point i of the letter chart come from the same list in the same order, so the
        // chart's position is also the row number.
        score.SetActiveRow(m_pViewGraph->GetActivePointLesson());
    }
    // The rows have just been replaced, so the layout and the scroll position are brought up to
    // date before the repaint is requested.
    score.Update();
    score.GetScore().UpdateRows();
    score.UpdateScrollPos();
    score.Invalidate(FALSE);
}

// The heading follows the same speed option as the values of FillGraphs. After a change of that
// option both have to run, or the heading would name one unit over numbers in the other.
void CMainWnd::SetHeaders()
{
    if (!m_pViewGraph || !m_pDoc)
        return;
    const int wpm = m_pDoc->GetOptions()->m_nSpeedWPM;
    m_pViewGraph->SetHeadersGeneral(LangText(wpm ? "SpeedWPM" : "SpeedCPM").c_str(),
                                    (LangText("Accurance") + L" (%)").c_str(),
                                    LangText("Time").c_str());
    m_pViewGraph->Invalidate(FALSE);
}

void CMainWnd::SetHeadersLayout()
{
    if (!m_pViewGraph || !m_pDoc)
        return;
    wchar_t name[MAX_PATH] = {};
    long status = 0;
    // A non-zero result means failure, and it is reported together with the status. The headings
    // then keep their previous layout name.
    const int result = TK::GetNameLayout(m_pDoc->GetOptions()->m_KLID.GetW(), name, status);
    if (result) {
        TK::CMsgError(L"CMainWnd::SetHeadersLayout()", L"GetNameLayout()",
                      static_cast<unsigned long>(result), static_cast<unsigned long>(status),
                      m_hWnd);
        return;
    }
    m_pViewGraph->SetHeadersGeneralAdd(name);
    m_pViewGraph->SetHeadersLessonAdd(name);
}

// The page is stored for ApplyStatisticsSkin, which opens it again, and both the letter chart and
// the table are rebuilt for the page now on view.
void CMainWnd::OnGraphPanel()
{
    if (!m_pViewGraph || !m_pDoc)
        return;
    m_pDoc->GetWinPos()->m_nGraphPanel = static_cast<unsigned short>(m_pViewGraph->GetActiveNumTab());
    // The letters first: the letters table's row is the chart's character.
    FillGraphLesson(m_pDoc->GetCurrent());
    FillScore(m_pDoc->GetCurrent());
}

// Stores the table's own tab, but the refill still takes its content from the graph's page.
void CMainWnd::OnScoreTab()
{
    if (!m_pViewScore || !m_pDoc)
        return;
    m_pDoc->GetWinPos()->m_nScoreTab = static_cast<unsigned short>(m_pViewScore->GetActiveNumTab());
    FillScore(m_pDoc->GetCurrent());
}

// Only the choice is stored. The table depends on the page and the active point, not on which
// course chart is shown, so no refill is needed.
void CMainWnd::OnGraph()
{
    if (!m_pViewGraph || !m_pDoc)
        return;
    m_pDoc->GetWinPos()->m_nGraph = static_cast<unsigned short>(m_pViewGraph->GetActiveGraph());
}

// Opens the letters of the active attempt. The fills are done here directly and so do not depend
// on the tab change being reported back as a command.
void CMainWnd::OnLettersPanel()
{
    if (!m_pViewGraph || !m_pDoc)
        return;
    m_pViewGraph->SetActiveTab(TK::CViewGraph::TAB_LESSON);
    FillGraphLesson(m_pDoc->GetCurrent());
    FillScore(m_pDoc->GetCurrent());
}

void CMainWnd::OnDeleteAttempt()
{
    TK::CLapList* list = m_pDoc ? m_pDoc->GetCurrent() : nullptr;
    if (!m_pViewScore || !list)
        return;
    // In the attempts table row n is attempt n of the list. The row is read before the views are
    // refreshed, because the refresh moves the selection. Deleting row 5 then selects point 4, and
    // deleting row 0 selects point 0, since the unsigned row must not drop below zero.
    const DWORD row = m_pViewScore->GetActiveRow();
    const int deleted = list->DeleteLap(row);
    OnStatistic();
    // The selection stays beside the attempt that went, not on the newest.
    if (deleted && m_pViewGraph)
        m_pViewGraph->SelectActivePoint(static_cast<int>(row ? row - 1 : 0));
}
