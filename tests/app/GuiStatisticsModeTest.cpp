// The statistics mode of the whole program with the default skin: the
// current layout's attempts in the graph and the table, the speed unit of
// the options, real keys moving the selected attempt in both, charts by
// their keys, and Delete removing the attempt that is selected.
#include "tests/app/ProgramRun.h"
#include "tests/app/MainSkin.h"
#include "tests/app/UserFixtures.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/GuiTest.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/Screenshot.h"

#include "app/core/MainWnd.h"
#include "app/core/TastiroDoc.h"

#include "tkbase/Bitmap.h"
#include "tkbase/Dib.h"
#include "tkbase/ListRGBA.h"
#include "tktutor/model/Lap.h"
#include "tktutor/model/LapList.h"
#include "tktutor/views/ViewGraph.h"
#include "tktutor/views/ViewScore.h"
#include "tkui/Cell.h"
#include "tkui/Graph.h"
#include "tkui/Panel.h"
#include "tkui/TableChart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using TK::CViewGraph;

namespace {

namespace fs = std::filesystem;

struct SAttempt {
    int good, bad, words, seconds;
};

// Finished attempts of the current layout; every one mistypes "b" once
// and "a" twice in "aab ab".
void AddAttempts(CMainWnd& window, const std::vector<SAttempt>& attempts)
{
    TK::CLapList* list = window.GetpDoc()->GetCurrent();
    ASSERT_NE(nullptr, list);
    const short marks[] = {1, 1, 1, 0, 0, 0};
    for (const SAttempt& a : attempts) {
        list->ResetLap();
        list->StartLap();
        TK::CLap* lap = list->GetCurLap();
        ASSERT_NE(nullptr, lap);
        for (int i = 0; i < a.good; ++i)
            lap->AddGoodChar();
        for (int i = 0; i < a.bad; ++i)
            lap->AddBadChar();
        for (int i = 0; i < a.words; ++i)
            lap->AddGoodWord();
        lap->SetTotalTime(a.seconds);
        lap->AddStatLetter(L"aab ab", marks, 1, 2);
        list->EndLap();
    }
    list->ResetLap();
}

std::vector<int> Values(const TK::CGraphList& chart)
{
    std::vector<int> values;
    for (size_t i = 0; i < chart.GetCount(); ++i)
        values.push_back(chart.GetItem(i)->GetY());
    return values;
}

std::wstring Cell(CMainWnd& window, DWORD row, DWORD column)
{
    const TK::CTableChart& chart = window.GetpViewScore()->GetScore().GetChart();
    const TK::CCell* cell = chart.GetCell(row * chart.GetNumColumn() + column);
    return cell ? cell->GetText().GetW() : L"(none)";
}

std::wstring Header(CMainWnd& window, DWORD column)
{
    const TK::CCell* cell = window.GetpViewScore()->GetScore().GetChart().GetHeaderCell(column);
    return cell ? cell->GetText().GetW() : L"(none)";
}

void WaitForSlide(CMainWnd& window)
{
    EXPECT_TRUE(TKTest::PumpProgram(5000, [&] { return !window.IsPanelSliding(); }));
    TKTest::PumpProgram(30);
}

// Real keys to the main window, then their messages.
void XKeys(CMainWnd& window, const std::vector<std::string>& keys)
{
    ASSERT_TRUE(TKTest::SendXKeys(window.GetHandle(), keys));
    TKTest::PumpProgram(150);
}

class GuiStatisticsMode : public testing::Test {
protected:
    GuiStatisticsMode()
    {
        // The default skin and the English texts of the program folder.
        const fs::path staged(TKTest::GetProgramFolder());
        const fs::path program(m_Folders.Program());
        std::error_code ec;
        for (const wchar_t* folder : {L"Skin", L"Language"})
            fs::copy(staged / folder, program / folder, fs::copy_options::recursive, ec);
        TKTest::WriteScene(m_Folders.Program());
        TKTest::WriteLesson(m_Folders.Program(), "aab ab");
    }

    TKTest::CLayoutSimulator m_Layouts;
    TKTest::CAppFolders m_Folders;
};

} // namespace

TEST_F(GuiStatisticsMode, F3ShowsTheHistoryWhereItsValuesSayInTheUnitOfTheOptions)
{
    // 300, 100 and 300 characters a minute; 50, 10 and 40 words.
    const std::vector<SAttempt> attempts = {{300, 3, 50, 60}, {200, 20, 20, 120}, {450, 0, 60, 90}};
    TK::CListRGBA format;
    TK::CDib picture;
    ASSERT_TRUE(picture.Load((m_Folders.Program() + L"\\Skin\\Default\\305.bmp").c_str()));
    ASSERT_EQ(1u, TK::ImportDibToRGBA(picture, format, static_cast<unsigned long>(-1),
                                      static_cast<unsigned long>(-1)));
    ASSERT_EQ(8u, format.size());
    const COLORREF plotColour = format[4].GetCOLORREF();
    EXPECT_EQ(0, TKTest::RunProgram([&](CMainWnd& window) {
        WaitForSlide(window);
        AddAttempts(window, attempts);
        TKTest::PressKeys(window, {VK_F3});
        ASSERT_EQ(CMainWnd::MODE_STATISTIC, window.GetViewMode());
        CViewGraph* graph = window.GetpViewGraph();
        ASSERT_NE(nullptr, graph);
        EXPECT_TRUE(graph->IsWindowVisible());
        TK::Graphic& charts = graph->GetGraphic();
        EXPECT_EQ((std::vector<int>{300, 100, 300}), Values(*charts.GetpSpeed()));
        EXPECT_EQ((std::vector<int>{99, 90, 100}), Values(*charts.GetpError()));
        EXPECT_EQ((std::vector<int>{60, 120, 90}), Values(*charts.GetpTime()));
        EXPECT_EQ(2u, graph->GetActivePointCourse()) << "the newest attempt";
        EXPECT_EQ(2u, window.GetpViewScore()->GetActiveRow());
        EXPECT_EQ(L"CPM", Header(window, 1));
        const struct {
            DWORD column;
            const wchar_t* text;
        } row1[] = {{1, L"100"}, {2, L"90%"}, {3, L"2m 0c"}};
        for (const auto& c : row1)
            EXPECT_EQ(c.text, Cell(window, 1, c.column));

        // On the screen: the dots where the speeds put them in the plot,
        // the plot empty above the lower one.
        TKTest::PumpProgram(50);
        TKTest::CScreenshot screen;
        ASSERT_TRUE(screen.Take());
        POINT origin = {0, 0};
        ClientToScreen(graph->GetHandle(), &origin);
        const TK::CRect plot = charts.GetpSpeed()->GetPlot();
        const int w = plot.Width(), h = plot.Height();
        const int speeds[] = {300, 100, 300};
        for (int i = 0; i < 3; ++i) {
            const POINT dot = {origin.x + plot.left + w * i / 2, origin.y + plot.top + h - h * speeds[i] / 300};
            const RECT around = {dot.x - 2, dot.y - 2, dot.x + 3, dot.y + 3};
            EXPECT_LT(screen.Count(around, plotColour, 4), 12) << "dot " << i;
        }
        const RECT above = {origin.x + plot.left + w / 2 - 2, origin.y + plot.top + h / 3,
                            origin.x + plot.left + w / 2 + 3, origin.y + plot.top + h / 3 + 5};
        EXPECT_EQ(25, screen.Count(above, plotColour, 4));

        // Words a minute once the options say so.
        COptions* options = window.GetpDoc()->GetOptions();
        options->m_nSpeedWPM = 1;
        options->m_nSpeedCPM = 0;
        TKTest::PressKeys(window, {VK_F2, VK_F3});
        EXPECT_EQ((std::vector<int>{50, 10, 40}), Values(*charts.GetpSpeed()));
        EXPECT_EQ(L"WPM", Header(window, 1));
        EXPECT_EQ(L"10", Cell(window, 1, 1));
        TKTest::PressKeys(window, {VK_F12});
    }));
}

TEST_F(GuiStatisticsMode, KeysMoveTheAttemptInGraphAndTableAndDeleteRemovesIt)
{
    // 100, 200, 300 and 400 characters a minute.
    const std::vector<SAttempt> attempts = {
        {100, 0, 10, 60}, {200, 0, 20, 60}, {300, 0, 30, 60}, {400, 0, 40, 60}};
    EXPECT_EQ(0, TKTest::RunProgram([&](CMainWnd& window) {
        WaitForSlide(window);
        AddAttempts(window, attempts);
        TKTest::PressKeys(window, {VK_F3});
        CViewGraph* graph = window.GetpViewGraph();
        ASSERT_NE(nullptr, graph);
        TK::Graphic& charts = graph->GetGraphic();
        XKeys(window, {"Up", "Up"});
        EXPECT_EQ(1u, graph->GetActivePointCourse());
        EXPECT_EQ(1u, window.GetpViewScore()->GetActiveRow());

        // The charts by their keys; the table's column follows and the
        // placement keeps the chart.
        XKeys(window, {"ctrl+3"});
        EXPECT_EQ(TK::Graphic::GRAPH_TIME, graph->GetActiveGraph());
        EXPECT_EQ(3u, window.GetpViewScore()->GetScore().GetChart().GetActiveColumn());
        EXPECT_EQ(3, window.GetpDoc()->GetWinPos()->m_nGraph);
        XKeys(window, {"Right"});
        EXPECT_EQ(TK::Graphic::GRAPH_SPEED, graph->GetActiveGraph());

        // Delete removes the selected attempt; the one before is selected.
        XKeys(window, {"Delete"});
        TK::CLapList* list = window.GetpDoc()->GetCurrent();
        ASSERT_EQ(3u, list->GetCount());
        EXPECT_EQ((std::vector<int>{100, 300, 400}), Values(*charts.GetpSpeed()));
        EXPECT_EQ(0u, graph->GetActivePointCourse());
        EXPECT_EQ(0u, window.GetpViewScore()->GetActiveRow());
        EXPECT_EQ(L"100", Cell(window, 0, 1));

        // A double click on a dot opens its letters; Delete there deletes
        // nothing.
        const TK::CGraph* dot = charts.GetpSpeed()->GetItem(1);
        ASSERT_NE(nullptr, dot);
        SendMessageW(graph->GetHandle(), WM_LBUTTONDBLCLK, MK_LBUTTON,
                     MAKELPARAM(dot->GetScreenX(), dot->GetScreenY()));
        TKTest::PumpProgram(30);
        EXPECT_EQ(CViewGraph::TAB_LESSON, graph->GetActiveNumTab());
        EXPECT_EQ(1u, graph->GetActivePointCourse());
        EXPECT_EQ((std::vector<int>{2, 1}), Values(*charts.GetpLetters())) << "a, then b";
        EXPECT_EQ(L"a", Cell(window, 0, 0));
        EXPECT_EQ(L"2", Cell(window, 0, 1));
        EXPECT_EQ(L"3", Cell(window, 0, 3)) << "typed three times";
        XKeys(window, {"Delete", "Down"});
        EXPECT_EQ(3u, list->GetCount());
        EXPECT_EQ(1u, graph->GetActivePointLesson()) << "b";
        EXPECT_EQ(1u, window.GetpViewScore()->GetActiveRow());

        // Back on the course page, every attempt goes; the last leaves
        // row 0 and an empty chart whose delete button is off.
        SendMessageW(graph->GetHandle(), WM_COMMAND, CViewGraph::ID_TAB_COURSE, 0);
        EXPECT_EQ(1u, window.GetpViewScore()->GetActiveRow()) << "the attempt of the letters";
        XKeys(window, {"Delete", "Delete", "Delete", "Delete"});
        EXPECT_EQ(0u, list->GetCount());
        EXPECT_EQ(0u, charts.GetpSpeed()->GetCount());
        EXPECT_EQ(0u, window.GetpViewScore()->GetActiveRow());
        ASSERT_NE(nullptr, graph->GetpPanel(0));
        EXPECT_FALSE(graph->GetpPanel(0)->GetEnableCtrl(CViewGraph::ID_DELETE));
        TKTest::PressKeys(window, {VK_F12});
    }));
}
