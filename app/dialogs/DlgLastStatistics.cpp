/*
 * Compares the last two entries of the lap list in a table and in charts of speed, accuracy and
 * time. OnInitDialog creates both views, then FillScore and FillGraph each read the list and the
 * speed unit for themselves, so a change to the choice of laps or unit belongs in both. The older
 * attempt comes first in each view, as row 0 and point 0, and the newest second. OnSize gives the
 * table a fixed strip at the bottom and the charts the rest.
 */
#include "app/dialogs/DlgLastStatistics.h"

#include "app/core/TastiroDoc.h"
#include "app/dialogs/DialogCommon.h"
#include "app/res/Resource.h"

#include "tkbase/TimeText.h"
#include "tktutor/model/Lap.h"
#include "tktutor/model/LapList.h"
#include "tktutor/views/ViewGraph.h"
#include "tktutor/views/ViewScore.h"

#include <string>

namespace {

enum { X_STEP = 10 }; // x of the two dots in the course charts

// The speed in the user's unit, in the table and in the chart alike, so
// that the chart's values match its title.
int Speed(const TK::CLap& lap, int wpm)
{
    return wpm ? lap.GetSpeedWPM() : lap.GetSpeedCPM();
}

} // namespace

CDlgLastStatistics::CDlgLastStatistics(HWND parent, CTastiroDoc* doc, TK::CLapList* list,
                                       const TK::CIniTable* lang)
    : CDialog(IDD_LAST_STATISTICS, parent), m_pDoc(doc), m_pList(list), m_pLang(lang)
{
}

CDlgLastStatistics::~CDlgLastStatistics() {}

INT_PTR CDlgLastStatistics::OnInitDialog()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::wstring skin = DefaultSkinFolder();
    if (!CreateLinkedViews(m_hWnd, ID_SCORE, ID_GRAPH, m_pScore, m_pGraph))
        return 0;

    m_pScore->CreateScrool(0);
    m_pScore->LoadBitmapW((skin + L"306.bmp").c_str(), 1);
    m_pScore->LoadImageHeader((skin + L"700.bmp").c_str());
    m_pScore->ShowActive(0, 1);
    // The columns start without names because the speed heading depends on the user's unit;
    // FillScore names them and needs all four to exist.
    for (int i = 0; i < 4; ++i)
        m_pScore->AddColumn(25, L"");
    FillScore();

    m_pGraph->LoadBitmapW((skin + L"305.bmp").c_str(), 1);
    m_pGraph->ShowButtons(0);
    m_pGraph->AddCoursePanel(instance, skin.c_str());
    FillGraph();

    RECT client = {};
    GetClientRect(m_hWnd, &client);
    OnSize(SIZE_RESTORED, client.right, client.bottom);
    m_pGraph->ShowWindow(SW_SHOW);
    m_pScore->ShowWindow(SW_SHOW);
    return 1;
}

void CDlgLastStatistics::FillScore()
{
    TK::CViewScore& score = *m_pScore;
    // Without a document the speeds are in characters per minute. The same flag picks the heading
    // and the value, so the two cannot disagree.
    const int wpm = m_pDoc && m_pDoc->GetOptions()->m_nSpeedWPM;
    score.SetNameColumn(0, LangText(m_pLang, "Lesson").c_str());
    score.SetNameColumn(1, LangText(m_pLang, wpm ? "WPM_Short" : "CPM_Short").c_str());
    score.SetNameColumn(2, (LangText(m_pLang, "Accurance") + L" (%)").c_str());
    score.SetNameColumn(3, LangText(m_pLang, "Time").c_str());
    score.RemoveAllRow();

    const unsigned long count = m_pList ? m_pList->GetCount() : 0;
    const char* names[] = {"LastLesson", "CurrentLesson"};
    // Row 0 the attempt before the last, row 1 the last; zeros for an
    // attempt that is not there.
    for (int row = 0; row < 2; ++row) {
        // The count is made signed before the subtraction, since an unsigned one would wrap. With
        // 5 attempts the rows take indexes 3 and 4; with 1 they take -1 and 0, so only row 0 is
        // zeros; with none both are negative.
        const long index = static_cast<long>(count) - 2 + row;
        const TK::CLap* lap = index >= 0 ? m_pList->Get(static_cast<unsigned long>(index)) : nullptr;
        const DWORD r = score.AddRow();
        score.AddCell(0, r, LangText(m_pLang, names[row]).c_str());
        if (!lap) {
            // Column 0 already holds the row's name, so only the three values are filled in.
            for (DWORD column = 1; column < 4; ++column)
                score.AddCell(column, r, L"0");
            continue;
        }
        score.AddCell(1, r, Speed(*lap, wpm));
        score.AddCell(2, r, (std::to_wstring(lap->GetAccuracy()) + L"%").c_str());
        wchar_t time[TK::TIME_TEXT_SIZE];
        SYSTEMTIME total = lap->GetTotalTime();
        TK::FormatToTimeW(time, total, 2, L"m", L"c");
        score.AddCell(3, r, time);
    }
    // Marks the newest attempt, but not when both rows are mere zeros.
    if (count > 0)
        score.SetActiveRow(1);
    score.Update();
    score.GetScore().UpdateRows();
}

void CDlgLastStatistics::FillGraph()
{
    TK::CViewGraph& graph = *m_pGraph;
    const int wpm = m_pDoc && m_pDoc->GetOptions()->m_nSpeedWPM;
    graph.SetHeadersGeneral(LangText(m_pLang, wpm ? "SpeedWPM" : "SpeedCPM").c_str(),
                            (LangText(m_pLang, "Accurance") + L" (%)").c_str(),
                            LangText(m_pLang, "Time").c_str());
    // The old points go first, so that a refill does not add to them and the newest attempt is
    // point 1 again.
    graph.RemoveCourse();
    const unsigned long count = m_pList ? m_pList->GetCount() : 0;
    // With no attempts the charts stay empty, unlike the table, which still shows two rows of
    // zeros.
    if (count == 0) {
        graph.Update();
        return;
    }
    wchar_t date[TK::DATE_TEXT_SIZE] = {};
    const TK::CLap* before = count >= 2 ? m_pList->Get(count - 2) : nullptr;
    if (before) {
        before->GetDate(date);
        graph.AddSpeed(0, Speed(*before, wpm), date);
        // AddError is given the accuracy, not a count of errors, in keeping with the heading set
        // above.
        graph.AddError(0, before->GetAccuracy(), date);
        graph.AddTime(0, before->GetTotalTime(), date);
    } else {
        // A zero point takes the missing attempt's place at x = 0, so a single attempt still lands
        // at x = 10 as point 1, the one made active below.
        const SYSTEMTIME zero = {};
        graph.AddSpeed(0, 0, L"");
        graph.AddError(0, 0, L"");
        graph.AddTime(0, zero, L"");
    }
    const TK::CLap* last = m_pList->Get(count - 1);
    if (last) {
        last->GetDate(date);
        graph.AddSpeed(X_STEP, Speed(*last, wpm), date);
        graph.AddError(X_STEP, last->GetAccuracy(), date);
        graph.AddTime(X_STEP, last->GetTotalTime(), date);
        graph.SetActivePoint(1);
    }
    graph.Update();
}

INT_PTR CDlgLastStatistics::OnSize(UINT, int width, int height)
{
    // At height 300 the charts get the upper 233 pixels and the table the 67 below them.
    PlaceSkin(m_pGraph.get(), 0, 0, width, height - SCORE_HEIGHT);
    PlaceSkin(m_pScore.get(), 0, height - SCORE_HEIGHT, width, SCORE_HEIGHT);
    if (m_pScore)
        m_pScore->Update();
    return 0;
}
