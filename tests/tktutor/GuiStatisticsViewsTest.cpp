// The statistics graph and the score table on real windows: a history drawn
// where its values say, the active point and the table's row moving
// together by mouse and by command, the charts chosen by the check boxes
// and the steps, delete of the selected attempt, the lesson page and the
// format pictures.
#include "tests/support/BmpFile.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/GuiTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"

#include "tktutor/views/ViewGraph.h"
#include "tktutor/views/ViewScore.h"
#include "tkui/Button.h"
#include "tkui/Graph.h"
#include "tkui/Panel.h"
#include "tkui/Table.h"
#include "tkui/Wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TK::CViewGraph;
using TK::CViewScore;
using TK::Graphic;

namespace {

// The graph's format: title text, band, band line, labels, plot, series,
// plot outline, frame and dot fill.
const COLORREF kPlot = RGB(255, 255, 255);
const COLORREF kSeries = RGB(200, 0, 0);
const COLORREF kFill = RGB(0, 160, 0);
const std::vector<COLORREF> kGraphFormat = {RGB(0, 0, 0),    RGB(230, 230, 240), RGB(90, 90, 90),
                                            RGB(40, 40, 40), kPlot,              kSeries,
                                            RGB(0, 0, 160),  kFill};
// The table's: row text, row ground, separators, active column, then the
// header's four.
const COLORREF kRowGround = RGB(255, 255, 240);
const COLORREF kActiveColumn = RGB(200, 220, 255);
const COLORREF kActiveRow = RGB(210, 210, 210); // the rows' fixed highlight
const std::vector<COLORREF> kTableFormat = {RGB(0, 0, 0),      kRowGround,       RGB(100, 100, 100),
                                            kActiveColumn,     RGB(0, 0, 0),     RGB(240, 240, 240),
                                            RGB(90, 90, 90),   RGB(230, 230, 230)};
const COLORREF kDefaultPlot = RGB(220, 255, 220); // the chart's own

enum { GRAPH_W = 420, SCORE_W = 280, HEIGHT = 320 };

const wchar_t* ParentClass()
{
    static const wchar_t kName[] = L"TastiroStatisticsTest";
    static const ATOM s_Atom = TK::CWnd::RegisterClassW(GetModuleHandleW(nullptr), kName);
    (void)s_Atom;
    return kName;
}

// The views' parent at the screen's corner (client and screen coordinates
// agree); it keeps the commands the views send.
class CParentWnd : public TK::CWnd {
public:
    bool Open()
    {
        return Create(0, ParentClass(), L"Statistics", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                      0, GRAPH_W + SCORE_W, HEIGHT, nullptr, nullptr, GetModuleHandleW(nullptr),
                      nullptr) != 0;
    }
    ~CParentWnd() override { DestroyWindow(); }
    int OnEraseBkgnd(HDC) override { return 1; }
    void OnCommand(UINT, UINT id, HWND control) override
    {
        m_Ids.push_back(id);
        m_Controls.push_back(control);
    }
    int Count(UINT id) const
    {
        int n = 0;
        for (UINT i : m_Ids)
            n += i == id;
        return n;
    }

    std::vector<UINT> m_Ids;
    std::vector<HWND> m_Controls;
};

TKTest::BmpPicture Colours(const std::vector<COLORREF>& colours)
{
    TKTest::BmpPicture picture = TKTest::SolidPicture(static_cast<int>(colours.size()), 1, 0);
    picture.pixels = colours;
    return picture;
}

class GuiStatisticsViews : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TKTest::WriteBmpFile(m_Folder.File(L"graph.bmp"), Colours(kGraphFormat)));
        ASSERT_TRUE(TKTest::WriteBmpFile(m_Folder.File(L"score.bmp"), Colours(kTableFormat)));
        ASSERT_TRUE(m_Parent.Open());
        // Pictures first: an element with a window would also be placed by
        // its (here empty) skin record.
        ASSERT_EQ(1, m_Graph.LoadBitmapW(m_Folder.File(L"graph.bmp").c_str(), 1));
        ASSERT_EQ(1, m_Score.LoadBitmapW(m_Folder.File(L"score.bmp").c_str(), 1));
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        RECT graph = {0, 0, GRAPH_W, HEIGHT}, score = {GRAPH_W, 0, SCORE_W, HEIGHT};
        ASSERT_NE(0, m_Graph.Create(instance, m_Parent.GetHandle(), WS_VISIBLE, graph, 305));
        ASSERT_NE(0, m_Score.Create(instance, m_Parent.GetHandle(), WS_VISIBLE, score, 306));
        for (int i = 0; i < 4; ++i)
            m_Score.AddColumn(25, L"");
        m_Graph.SetpViewScore(&m_Score);
        m_Score.SetpScoreGraph(&m_Graph);
        // The default skin's strips, as the main window adds them.
        const std::wstring skin = TKTest::GetProgramFolder() + L"Skin\\Default\\";
        ASSERT_NE(nullptr, m_Graph.CreateTabs(instance, skin.c_str()));
        ASSERT_NE(nullptr, m_Graph.AddTab(CViewGraph::ID_TAB_COURSE, (skin + L"1004.bmp").c_str(), L"Course"));
        ASSERT_NE(nullptr, m_Graph.AddTab(CViewGraph::ID_TAB_LESSON, (skin + L"1002.bmp").c_str(), L"Lesson"));
        m_Graph.ShowButtons(1);
        m_Graph.AddCoursePanel(instance, skin.c_str());
        m_Graph.AddLettersPanel(instance, skin.c_str());
        m_Graph.SetActiveTab(CViewGraph::TAB_COURSE);
        m_Graph.ShowWindow(SW_SHOW);
        m_Score.ShowWindow(SW_SHOW);
        m_Parent.m_Ids.clear();
    }

    // Attempts with these speeds (accuracy 90 + i, i + 1 minutes) in the
    // graph and the table, the last one selected, as the owner fills them.
    void Fill(const std::vector<int>& speeds)
    {
        m_Graph.RemoveAll();
        m_Score.RemoveAllRow();
        for (size_t i = 0; i < speeds.size(); ++i) {
            const std::wstring date = L"03/0" + std::to_wstring(i + 1) + L"/26";
            SYSTEMTIME time = {};
            time.wMinute = static_cast<WORD>(i + 1);
            const int x = static_cast<int>(i) * 10;
            m_Graph.AddSpeed(x, speeds[i], date.c_str());
            m_Graph.AddError(x, 90 + static_cast<int>(i), date.c_str());
            m_Graph.AddTime(x, time, date.c_str());
            const DWORD row = m_Score.AddRow();
            m_Score.AddCell(0, row, date.c_str());
            m_Score.AddCell(1, row, speeds[i]);
            m_Score.AddCell(2, row, L"90%");
            m_Score.AddCell(3, row, L"1m 0c");
        }
        m_Graph.Update();
        m_Score.Update();
        m_Score.GetScore().UpdateRows();
        m_Graph.SetActiveLastPoint();
        m_Score.SetActiveLastRow();
    }
    // Columns of errors per character on the lesson chart.
    void FillLetters(const std::vector<int>& errors)
    {
        m_Graph.RemoveLesson();
        for (size_t i = 0; i < errors.size(); ++i)
            m_Graph.AddLetError(static_cast<int>(i) * 25, errors[i], std::wstring(1, L'a' + static_cast<wchar_t>(i)).c_str());
        m_Graph.Update();
    }
    TKTest::CScreenshot& Paint()
    {
        RedrawWindow(m_Parent.GetHandle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        TKTest::PumpMessages();
        EXPECT_TRUE(m_Screen.Take());
        return m_Screen;
    }
    Graphic& Charts() { return m_Graph.GetGraphic(); }
    // A click of the graph or the table window at a client point.
    static void Click(HWND window, int x, int y, UINT message = WM_LBUTTONDOWN)
    {
        SendMessageW(window, message, MK_LBUTTON, MAKELPARAM(x, y));
        TKTest::PumpMessages();
    }
    void Command(UINT id) { SendMessageW(m_Graph.GetHandle(), WM_COMMAND, id, 0); }
    int Checked(int panel, DWORD id)
    {
        TK::CButton* box = m_Graph.GetpPanel(panel) ? m_Graph.GetpPanel(panel)->GetCtrl(id) : nullptr;
        return box ? (box->GetCheck() ? 1 : 0) : -1;
    }
    // Table coordinates of body row n in its third column (not the active
    // one, whose active cell has a look of its own).
    POINT Row(int n)
    {
        const TK::CTableChart& chart = m_Score.GetScore().GetChart();
        const TK::CRect& frame = chart.GetFrame();
        return POINT{frame.left + frame.Width() * 5 / 8, frame.top + static_cast<LONG>(chart.GetHeadHeight()) +
                                          n * static_cast<LONG>(chart.GetRowHeight()) + 10};
    }

    TKTest::CTempDir m_Folder;
    CParentWnd m_Parent;
    CViewGraph m_Graph;
    CViewScore m_Score;
    TKTest::CScreenshot m_Screen;
};

RECT Around(POINT p, int r)
{
    return RECT{p.x - r, p.y - r, p.x + r + 1, p.y + r + 1};
}

} // namespace

TEST_F(GuiStatisticsViews, AHistoryIsDrawnWhereItsValuesSay)
{
    const std::vector<int> speeds = {100, 300, 200};
    Fill(speeds);
    Paint();
    const TK::CRect plot = Charts().GetpSpeed()->GetPlot();
    RECT content = {};
    m_Graph.GetPosChild(content);
    EXPECT_GT(content.top, 40) << "the charts lie under the tabs and the panel";
    const int w = plot.Width(), h = plot.Height();
    // x spreads the attempts over the width, y is the speed over the
    // largest (300).
    std::vector<POINT> dots;
    for (size_t i = 0; i < speeds.size(); ++i)
        dots.push_back(POINT{plot.left + w * static_cast<int>(i) / 2,
                             plot.top + h - h * speeds[i] / 300});
    for (const POINT& dot : dots) {
        const int drawn = m_Screen.Count(Around(dot, 2), kSeries, 16) +
                          m_Screen.Count(Around(dot, 2), kFill, 16);
        EXPECT_GE(drawn, 9) << dot.x << "," << dot.y;
    }
    // The lines join the dots; the plot is empty far from them.
    const POINT middle = {(dots[0].x + dots[1].x) / 2, (dots[0].y + dots[1].y) / 2};
    EXPECT_GT(m_Screen.Count(Around(middle, 2), kSeries, 16), 0);
    EXPECT_EQ(25, m_Screen.Count(Around(POINT{dots[0].x + 10, plot.top + 10}, 2), kPlot, 4));

    // The letter chart: one column per character, as high as its errors
    // over the largest (4), its x the given pixel offset.
    Command(CViewGraph::ID_TAB_LESSON);
    const std::vector<int> errors = {4, 2, 1};
    FillLetters(errors);
    Paint();
    const TK::CRect letters = Charts().GetpLetters()->GetPlot();
    const int lh = letters.Height();
    for (size_t i = 0; i < errors.size(); ++i) {
        const int left = letters.left + 25 * static_cast<int>(i) + 10;
        const int top = letters.top + lh - lh * errors[i] / 4;
        EXPECT_EQ(9, m_Screen.Count(Around(POINT{left + 5, (top + letters.bottom) / 2}, 1), kFill, 16))
            << "inside column " << i;
        if (errors[i] < 4) {
            EXPECT_EQ(9, m_Screen.Count(Around(POINT{left + 5, top - 6}, 1), kPlot, 4))
                << "above column " << i;
        }
    }
}

TEST_F(GuiStatisticsViews, TheActivePointAndTheTablesRowMoveTogether)
{
    Fill({100, 300, 200, 250});
    Paint();
    // A click on a dot (within 3 pixels of it) selects it with its row.
    const TK::CGraph* dot = Charts().GetpSpeed()->GetItem(1);
    ASSERT_NE(nullptr, dot);
    Click(m_Graph.GetHandle(), dot->GetScreenX() + 3, dot->GetScreenY());
    EXPECT_EQ(1u, m_Graph.GetActivePointCourse());
    EXPECT_EQ(1u, m_Score.GetActiveRow());
    EXPECT_EQ(1, m_Parent.Count(CViewGraph::NOTIFY_POINT));
    Paint();
    const POINT row1 = Row(1);
    EXPECT_GT(m_Screen.Count(Around(POINT{GRAPH_W + row1.x, row1.y}, 3), kActiveRow, 4), 30)
        << "the table shows its new active row";

    // A click on a table row selects the attempt in the graph.
    const POINT row3 = Row(3);
    Click(m_Score.GetScore().GetTable().GetHandle(), row3.x, row3.y);
    EXPECT_EQ(3u, m_Score.GetActiveRow());
    EXPECT_EQ(3u, m_Graph.GetActivePointCourse());
    EXPECT_EQ(1, Charts().GetpTime()->GetItem(3)->IsActive()) << "on every course chart";
    // The header and the space below the rows select nothing.
    Click(m_Score.GetScore().GetTable().GetHandle(), row3.x, 5);
    Click(m_Score.GetScore().GetTable().GetHandle(), row3.x, Row(6).y);
    EXPECT_EQ(3u, m_Graph.GetActivePointCourse());

    // The steps stop at the first and the last attempt.
    const struct {
        UINT command;
        DWORD point;
    } steps[] = {{CViewGraph::CMD_NEXT_POINT, 3}, {CViewGraph::CMD_PREV_POINT, 2},
                 {CViewGraph::CMD_PREV_POINT, 1}, {CViewGraph::CMD_PREV_POINT, 0},
                 {CViewGraph::CMD_PREV_POINT, 0}, {CViewGraph::CMD_NEXT_POINT, 1}};
    for (const auto& step : steps) {
        Command(step.command);
        EXPECT_EQ(step.point, m_Graph.GetActivePointCourse()) << step.command;
        EXPECT_EQ(step.point, m_Score.GetActiveRow()) << step.command;
    }

    // A double click beside every dot still tells the parent, and selects
    // nothing.
    const int before = m_Parent.Count(CViewGraph::NOTIFY_POINT);
    const TK::CRect plot = Charts().GetpSpeed()->GetPlot();
    Click(m_Graph.GetHandle(), plot.left + 5, plot.top + 5, WM_LBUTTONDBLCLK);
    EXPECT_EQ(1, m_Parent.Count(CViewGraph::NOTIFY_DBLCLICK));
    EXPECT_EQ(before, m_Parent.Count(CViewGraph::NOTIFY_POINT));
    EXPECT_EQ(1u, m_Graph.GetActivePointCourse());
}

TEST_F(GuiStatisticsViews, BoxesAndStepsChooseTheChartAndTheTablesColumnFollows)
{
    Fill({100, 300});
    const struct {
        UINT command;
        DWORD graph;
    } cases[] = {
        {CViewGraph::ID_TIME, Graphic::GRAPH_TIME},
        {CViewGraph::CMD_NEXT_GRAPH, Graphic::GRAPH_SPEED}, // from the time chart back to speed
        {CViewGraph::CMD_PREV_GRAPH, Graphic::GRAPH_TIME},
        {CViewGraph::CMD_PREV_GRAPH, Graphic::GRAPH_ACCURACY},
        {CViewGraph::ID_SPEED, Graphic::GRAPH_SPEED},
        {CViewGraph::CMD_NEXT_GRAPH, Graphic::GRAPH_ACCURACY},
    };
    TK::CGraphList* charts[] = {nullptr, Charts().GetpSpeed(), Charts().GetpError(),
                                Charts().GetpTime()};
    for (const auto& c : cases) {
        Command(c.command);
        EXPECT_EQ(c.graph, m_Graph.GetActiveGraph()) << c.command;
        EXPECT_EQ(charts[c.graph], m_Graph.GetpGraph()) << c.command;
        EXPECT_EQ(c.graph, m_Score.GetScore().GetChart().GetActiveColumn()) << c.command;
        for (DWORD box : {CViewGraph::ID_SPEED, CViewGraph::ID_ACCURACY, CViewGraph::ID_TIME})
            EXPECT_EQ(box - CViewGraph::ID_SPEED + 1 == c.graph ? 1 : 0, Checked(0, box)) << c.command;
    }
    EXPECT_EQ(6, m_Parent.Count(CViewGraph::NOTIFY_GRAPH));
}

TEST_F(GuiStatisticsViews, DeleteRemovesTheSelectedAttemptFromEveryCourseChart)
{
    Fill({100, 300, 200});
    TK::CPanel* panel = m_Graph.GetpPanel(0);
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(panel->GetEnableCtrl(CViewGraph::ID_DELETE));
    m_Graph.SelectActivePoint(1);
    TK::CButton* button = panel->GetCtrl(CViewGraph::ID_DELETE);
    ASSERT_NE(nullptr, button);
    SendMessageW(m_Graph.GetHandle(), WM_COMMAND, CViewGraph::ID_DELETE,
                 reinterpret_cast<LPARAM>(button->GetHandle()));
    ASSERT_EQ(1, m_Parent.Count(CViewGraph::NOTIFY_DELETED));
    EXPECT_EQ(button->GetHandle(), m_Parent.m_Controls.back()) << "the sender";
    const struct {
        TK::CGraphList* chart;
        int first, second;
    } left[] = {{Charts().GetpSpeed(), 100, 200}, {Charts().GetpError(), 90, 92},
                {Charts().GetpTime(), 60, 180}};
    for (const auto& c : left) {
        ASSERT_EQ(2u, c.chart->GetCount());
        EXPECT_EQ(c.first, c.chart->GetItem(0)->GetY());
        EXPECT_EQ(c.second, c.chart->GetItem(1)->GetY());
    }

    // Nothing is left to delete: no notification, and the button is off.
    Fill({});
    Command(CViewGraph::ID_DELETE);
    EXPECT_EQ(1, m_Parent.Count(CViewGraph::NOTIFY_DELETED));
    EXPECT_FALSE(panel->GetEnableCtrl(CViewGraph::ID_DELETE));
}

TEST_F(GuiStatisticsViews, TheLessonPageShowsItsOneChartAndStepsAmongTheCharacters)
{
    Fill({100, 300, 200});
    m_Graph.SelectActivePoint(1);
    Command(CViewGraph::ID_TAB_LESSON);
    EXPECT_EQ(1, m_Parent.Count(CViewGraph::NOTIFY_PAGE));
    EXPECT_EQ(CViewGraph::TAB_LESSON, m_Graph.GetActiveNumTab());
    EXPECT_TRUE(IsWindowVisible(m_Graph.GetpPanel(1)->GetHandle()));
    EXPECT_FALSE(IsWindowVisible(m_Graph.GetpPanel(0)->GetHandle()));
    FillLetters({5, 3, 2, 1});
    m_Graph.SetActivePointLesson(0);

    // Every chart choice shows the letter chart and its errors column.
    for (UINT box : {CViewGraph::ID_SPEED, CViewGraph::ID_ACCURACY, CViewGraph::ID_TIME}) {
        Command(box);
        EXPECT_EQ(Charts().GetpLetters(), m_Graph.GetpGraph()) << box;
        EXPECT_EQ(Graphic::GRAPH_LETTERS, m_Graph.GetActiveGraph()) << box;
        EXPECT_EQ(1u, m_Score.GetScore().GetChart().GetActiveColumn()) << box;
        EXPECT_EQ(1, Checked(1, CViewGraph::ID_ACCURACY)) << box;
    }
    // Right and Down go on, Left and Up back, among the characters; the
    // attempt stays selected.
    const struct {
        UINT command;
        DWORD letter;
    } steps[] = {{CViewGraph::CMD_NEXT_GRAPH, 1}, {CViewGraph::CMD_NEXT_POINT, 2},
                 {CViewGraph::CMD_NEXT_POINT, 3}, {CViewGraph::CMD_NEXT_GRAPH, 3},
                 {CViewGraph::CMD_PREV_GRAPH, 2}, {CViewGraph::CMD_PREV_POINT, 1}};
    for (const auto& step : steps) {
        Command(step.command);
        EXPECT_EQ(step.letter, m_Graph.GetActivePointLesson()) << step.command;
        EXPECT_EQ(step.letter, m_Score.GetActiveRow()) << step.command;
        EXPECT_EQ(1, Charts().GetpLetters()->GetItem(step.letter)->IsActive());
    }
    EXPECT_EQ(1u, m_Graph.GetActivePointCourse());
    // Delete on this page removes nothing: the columns are not attempts.
    Command(CViewGraph::ID_DELETE);
    EXPECT_EQ(0, m_Parent.Count(CViewGraph::NOTIFY_DELETED));
    EXPECT_EQ(4u, Charts().GetpLetters()->GetCount());
    EXPECT_EQ(3u, Charts().GetpSpeed()->GetCount());

    Command(CViewGraph::ID_TAB_COURSE);
    EXPECT_EQ(2, m_Parent.Count(CViewGraph::NOTIFY_PAGE));
    EXPECT_EQ(Charts().GetpSpeed(), m_Graph.GetpGraph());
}

TEST_F(GuiStatisticsViews, AFormatPictureNeedsEightColours)
{
    Fill({100, 200});
    const struct {
        size_t pixels;
        COLORREF plot;
        COLORREF rows;
    } cases[] = {{7, kDefaultPlot, RGB(255, 255, 255)},
                 {9, kDefaultPlot, RGB(255, 255, 255)},
                 {8, kPlot, kRowGround}};
    for (const auto& c : cases) {
        // Fresh views, so that an earlier format does not stay.
        CViewGraph graph;
        CViewScore score;
        std::vector<COLORREF> graphColours = kGraphFormat, tableColours = kTableFormat;
        graphColours.resize(c.pixels, RGB(1, 2, 3));
        tableColours.resize(c.pixels, RGB(1, 2, 3));
        ASSERT_TRUE(TKTest::WriteBmpFile(m_Folder.File(L"g.bmp"), Colours(graphColours)));
        ASSERT_TRUE(TKTest::WriteBmpFile(m_Folder.File(L"s.bmp"), Colours(tableColours)));
        EXPECT_EQ(1, graph.LoadBitmapW(m_Folder.File(L"g.bmp").c_str(), 1));
        EXPECT_EQ(1, score.LoadBitmapW(m_Folder.File(L"s.bmp").c_str(), 1));
        RECT rect = {0, 0, GRAPH_W, HEIGHT}, right = {GRAPH_W, 0, SCORE_W, HEIGHT};
        ASSERT_NE(0, graph.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE, rect, 305));
        ASSERT_NE(0, score.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE, right, 306));
        for (int i = 0; i < 4; ++i)
            score.AddColumn(25, L"");
        graph.SetpViewScore(&score);
        graph.AddSpeed(0, 1, L"a");
        graph.Update();
        score.Update();
        m_Graph.ShowWindow(SW_HIDE);
        m_Score.ShowWindow(SW_HIDE);
        graph.ShowWindow(SW_SHOW);
        score.ShowWindow(SW_SHOW);
        Paint();
        const TK::CRect plot = graph.GetGraphic().GetpSpeed()->GetPlot();
        EXPECT_EQ(25, m_Screen.Count(Around(POINT{plot.left + 30, plot.top + 20}, 2), c.plot, 4))
            << c.pixels << " pixels";
        const TK::CRect& frame = score.GetScore().GetChart().GetFrame();
        EXPECT_EQ(25, m_Screen.Count(Around(POINT{GRAPH_W + frame.left + 30, frame.bottom - 10}, 2),
                                     c.rows, 4))
            << c.pixels << " pixels";
        graph.DestroyWindow();
        score.DestroyWindow();
    }
}
