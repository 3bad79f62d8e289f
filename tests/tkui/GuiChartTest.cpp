// Charts on real windows: the plot's geometry, dots and columns where the
// scale puts them on the screen, the line between dots, guide lines to the
// active item, hit tests, and the labels written (read back from a
// metafile of the drawing).
#include "tests/support/GuiTest.h"
#include "tests/support/Screenshot.h"
#include "tests/tkui/ControlKit.h"

#include "tkui/Diagram.h"
#include "tkui/Graph.h"
#include "tkui/GraphList.h"
#include "tkui/GraphListTimeY.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TK::CGraphList;
using TK::CRect;
using TKTest::FindText;
using TKTest::SDrawnText;

namespace {

const COLORREF kPlot = RGB(220, 255, 220);
const COLORREF kFrame = RGB(25, 250, 25);
const COLORREF kAxes = RGB(0, 200, 0);
const COLORREF kGuide = RGB(120, 120, 120);
const COLORREF kBand = RGB(200, 0, 200);
const COLORREF kBandLine = RGB(0, 0, 160);

// The chart's window covers the parent's client area at (50, 50) of the
// screen, 400 x 200.
class GuiChart : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Parent.Open(50, 50, 400, 200));
        RECT rect = {0, 0, 400, 200};
        ASSERT_EQ(1, m_Diagram.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE,
                                      rect, 305));
        EXPECT_FALSE(m_Diagram.IsWindowVisible()) << "made hidden";
        m_Diagram.ShowWindow(SW_SHOW);
        m_Chart.SetFrame(RECT{0, 0, 400, 200});
        m_Diagram.SetpGraph(&m_Chart);
        m_Shot.SetWindow(m_Diagram.GetHandle());
    }
    // The three dots of the plot (20, 30, 390, 180).
    void AddThreeDots()
    {
        m_Chart.AddItem(0, 10, L"first");
        m_Chart.AddItem(1, 20, L"second");
        m_Chart.AddItem(2, 40, L"third");
    }
    void Paint() { EXPECT_TRUE(m_Shot.Paint()); }
    // Pixels of a colour in a client area of the chart.
    int Count(const RECT& client, COLORREF colour, int tolerance = 2) const
    {
        return m_Shot.Count(client, colour, tolerance);
    }
    std::vector<SDrawnText> Texts(CGraphList& chart)
    {
        return TKTest::RecordTexts([&](HDC dc) { chart.Draw(dc); });
    }

    TKTest::CPlainWnd m_Parent;
    TK::CDiagram m_Diagram;
    CGraphList m_Chart;
    TKTest::CClientShot m_Shot;
};

RECT Around(int x, int y, int r)
{
    return RECT{x - r, y - r, x + r, y + r};
}

} // namespace

TEST_F(GuiChart, DotsFallWhereTheScaleSays)
{
    EXPECT_EQ(CRect(20, 30, 390, 180), m_Chart.GetPlot());
    EXPECT_EQ(370, m_Chart.GetWidth());
    EXPECT_EQ(150, m_Chart.GetHeight());
    EXPECT_EQ(TK::CPoint(20, 30), m_Chart.GetBase());
    m_Chart.SetSizePoint(5);
    AddThreeDots();
    EXPECT_EQ(2, m_Chart.GetMaxX());
    EXPECT_EQ(40, m_Chart.GetMaxY());
    Paint();
    ASSERT_EQ(3u, m_Chart.GetCount());
    const POINT at[] = {{20, 143}, {205, 105}, {390, 30}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(at[i].x, m_Chart.GetItem(i)->GetScreenX());
        EXPECT_EQ(at[i].y, m_Chart.GetItem(i)->GetScreenY());
    }
    // Inside the plot the frame colour is only the dots' fill: the middle
    // dot whole, the end dots clipped by the outline.
    const RECT inside = {21, 31, 390, 180};
    const int dots = Count(inside, kFrame);
    EXPECT_GT(Count(Around(205, 105, 5), kFrame), 30);
    EXPECT_GT(Count(Around(20, 143, 5), kFrame), 10);
    EXPECT_GT(Count(Around(390, 30, 5), kFrame), 5);
    EXPECT_EQ(dots, Count(Around(205, 105, 5), kFrame) + Count(RECT{21, 138, 26, 149}, kFrame) +
                        Count(RECT{385, 31, 390, 36}, kFrame));
    // Joined by the series line: the middle of the first segment.
    EXPECT_GT(Count(Around(112, 124, 2), RGB(0, 0, 0), 40), 0);
    // The plot's outline where no dot covers it, and its fill (369 x 149
    // inside the outline) but for the dots and lines.
    EXPECT_EQ(350, Count(RECT{30, 180, 380, 181}, kAxes));
    EXPECT_EQ(130, Count(RECT{390, 50, 391, 180}, kAxes));
    EXPECT_GT(Count(inside, kPlot), 369 * 149 - 1000);
    // No item is active: no guide lines.
    EXPECT_EQ(0, Count(inside, kGuide));
}

TEST_F(GuiChart, ActiveDotHasGuideLinesAndLabels)
{
    AddThreeDots();
    m_Chart.SetActiveColumn(1);
    EXPECT_EQ(1u, m_Chart.GetActiveColumn());
    Paint();
    // Dotted grey from the left edge to the dot and down to the bottom.
    const int across = Count(RECT{25, 105, 200, 106}, kGuide, 6);
    const int down = Count(RECT{205, 110, 206, 178}, kGuide, 6);
    EXPECT_GT(across, 50);
    EXPECT_LT(across, 175) << "dotted, not solid";
    EXPECT_GT(down, 20);
    EXPECT_EQ(0, Count(RECT{25, 60, 200, 100}, kGuide, 6));
    // The active dot is larger: half-size 4.
    EXPECT_GT(Count(Around(205, 105, 4), kFrame), 16);

    const std::vector<SDrawnText> texts = Texts(m_Chart);
    ASSERT_EQ(4u, texts.size());
    // Its x label under it, centred: at plot left + dot size + its x - the
    // first's x + dot size / 2.
    EXPECT_EQ(L"second", texts[0].text);
    EXPECT_EQ(20 + 2 + 185 + 1, texts[0].at.x);
    EXPECT_EQ(185, texts[0].at.y);
    EXPECT_EQ(static_cast<UINT>(TA_CENTER | TA_TOP), texts[0].align);
    // The y labels, right-aligned left of the plot.
    EXPECT_EQ(L"40", texts[1].text);
    EXPECT_EQ(18, texts[1].at.x);
    EXPECT_EQ(24, texts[1].at.y);
    EXPECT_EQ(static_cast<UINT>(TA_RIGHT | TA_TOP), texts[1].align);
    EXPECT_EQ(L"20", texts[2].text);
    EXPECT_EQ(103, texts[2].at.y);
    EXPECT_EQ(L"0", texts[3].text);
    EXPECT_EQ(175, texts[3].at.y);
}

TEST_F(GuiChart, XLabelsOfAllItemsAndOfTheLast)
{
    AddThreeDots();
    m_Chart.ShowVertLabel(1);
    std::vector<SDrawnText> texts = Texts(m_Chart);
    ASSERT_EQ(3u, texts.size()) << "no active item: no y labels";
    EXPECT_EQ(static_cast<UINT>(TA_CENTER | TA_TOP), FindText(texts, L"first")->align);
    EXPECT_EQ(static_cast<UINT>(TA_CENTER | TA_TOP), FindText(texts, L"second")->align);
    EXPECT_EQ(static_cast<UINT>(TA_RIGHT | TA_TOP), FindText(texts, L"third")->align)
        << "the last of two or more dots";

    // The y label of an active item of value 0 is not written: the bottom 0
    // stands for it; neither is one equal to the top label.
    CGraphList zeros;
    zeros.SetFrame(RECT{0, 0, 400, 200});
    zeros.AddItem(0, 0, L"a");
    zeros.AddItem(1, 7, L"b");
    zeros.SetActiveColumn(0);
    texts = Texts(zeros);
    EXPECT_EQ(1u + 2u, texts.size());
    zeros.SetActiveLastColumn();
    texts = Texts(zeros);
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ(L"7", texts[1].text);
    EXPECT_EQ(L"0", texts[2].text);
}

TEST_F(GuiChart, TitleBand)
{
    LOGFONTW font = {};
    font.lfHeight = 16;
    font.lfWeight = 700;
    wcscpy(font.lfFaceName, L"Arial");
    m_Chart.SetStyleHeader(RGB(255, 255, 255), kBand, kBandLine, 1, &font);
    m_Chart.SetLeftHeader(L"Speed");
    std::vector<SDrawnText> texts = Texts(m_Chart);
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(200, texts[0].at.x) << "alone: centred";
    EXPECT_EQ(3, texts[0].at.y);
    EXPECT_EQ(static_cast<UINT>(TA_CENTER | TA_TOP), texts[0].align);
    m_Chart.SetRightHeader(L"00000409");
    texts = Texts(m_Chart);
    ASSERT_EQ(2u, texts.size());
    EXPECT_EQ(5, texts[0].at.x);
    EXPECT_EQ(static_cast<UINT>(TA_LEFT | TA_TOP), texts[0].align);
    EXPECT_EQ(400, texts[1].at.x);
    EXPECT_EQ(static_cast<UINT>(TA_RIGHT | TA_TOP), texts[1].align);

    Paint();
    EXPECT_GT(Count(RECT{100, 0, 300, 22}, kBand), 200 * 22 - 400) << "the band";
    EXPECT_EQ(400, Count(RECT{0, 22, 400, 23}, kBandLine)) << "the line under it";

    // Without titles the frame colour takes the band's place, so that no
    // earlier title stays on the screen.
    m_Chart.SetLeftHeader(L"");
    m_Chart.SetRightHeader(L"");
    Paint();
    EXPECT_EQ(400 * 23, Count(RECT{0, 0, 400, 23}, kFrame));
}

TEST_F(GuiChart, HitTestsAndTheActiveItem)
{
    AddThreeDots();
    m_Chart.AddItem(3, 20, 4);
    m_Chart.AddItem(4, 30, 5);
    ASSERT_EQ(5u, m_Chart.GetCount());
    EXPECT_STREQ(L"4", m_Chart.GetItem(3)->GetLabelX().GetW()) << "a number as label";
    EXPECT_STREQ(L"30", m_Chart.GetItem(4)->GetLabelY().GetW());
    Paint();
    const TK::CGraph* second = m_Chart.GetItem(1);
    const int x = second->GetScreenX(), y = second->GetScreenY();
    EXPECT_EQ(1, m_Chart.Hit(x + 3, y));
    EXPECT_EQ(1, m_Chart.Hit(x - 3, y + 3));
    EXPECT_EQ(-1, m_Chart.Hit(x + 4, y));
    EXPECT_EQ(-1, m_Chart.Hit(x, y - 4));

    EXPECT_EQ(0u, m_Chart.GetActiveColumn()) << "none active";
    m_Chart.SetActiveColumn(2);
    m_Chart.SetActiveColumn(5);
    EXPECT_EQ(2u, m_Chart.GetActiveColumn()) << "past the last: nothing changes";
    m_Chart.SetActiveLastColumn();
    EXPECT_EQ(4u, m_Chart.GetActiveColumn());
    m_Chart.ResetActiveColumn();
    EXPECT_FALSE(m_Chart.GetItem(4)->IsActive());

    // Without an active item, item 0 goes; the largest values stay.
    EXPECT_EQ(1, m_Chart.RemoveActiveColumn());
    ASSERT_EQ(4u, m_Chart.GetCount());
    EXPECT_STREQ(L"second", m_Chart.GetItem(0)->GetLabelX().GetW());
    EXPECT_EQ(nullptr, m_Chart.GetItem(0)->GetPrevious()) << "it starts the line now";
    EXPECT_EQ(4, m_Chart.GetMaxX());
    m_Chart.SetActiveColumn(1);
    EXPECT_EQ(1, m_Chart.RemoveActiveColumn());
    EXPECT_EQ(m_Chart.GetItem(0), m_Chart.GetItem(1)->GetPrevious());
    // No line from the plot's corner to the new first dot.
    Paint();
    EXPECT_EQ(0, Count(RECT{25, 35, 60, 60}, RGB(0, 0, 0), 60));

    m_Chart.Clear();
    EXPECT_EQ(0u, m_Chart.GetCount());
    EXPECT_EQ(0, m_Chart.GetMaxY());
    EXPECT_EQ(0, m_Chart.RemoveActiveColumn());
    EXPECT_EQ(-1, m_Chart.Hit(x, y));
}

TEST_F(GuiChart, Columns)
{
    m_Chart.SetType(CGraphList::TYPE_COLUMNS);
    m_Chart.SetSizePoint(10);
    m_Chart.ShowVertLabel(1);
    m_Chart.AddItem(0, 4, L"a");
    m_Chart.AddItem(25, 2, L"b");
    m_Chart.AddItem(50, 1, L"c");
    m_Chart.AddItem(400, 4, L"far"); // starts right of the plot
    Paint();
    // Column x = plot left + x + dot size, width the dot size, height
    // H x ratio + 1, standing on the plot's bottom.
    const TK::CGraph* b = m_Chart.GetItem(1);
    EXPECT_EQ(20 + 25 + 10, b->GetScreenX());
    EXPECT_EQ(30 + 75, b->GetScreenY());
    EXPECT_EQ(10, b->GetScreenW());
    EXPECT_EQ(76, b->GetScreenH());
    EXPECT_EQ(1, m_Chart.Hit(55, 105));
    EXPECT_EQ(1, m_Chart.Hit(65, 181));
    EXPECT_EQ(-1, m_Chart.Hit(66, 150));
    EXPECT_EQ(-1, m_Chart.Hit(55, 104));
    // Filled with the frame colour inside its black outline.
    EXPECT_EQ(8 * 74, Count(RECT{56, 106, 64, 180}, kFrame));
    EXPECT_GT(Count(RECT{55, 105, 56, 180}, RGB(0, 0, 0), 40), 70);
    // The column past the plot is skipped with its label.
    const std::vector<SDrawnText> texts = Texts(m_Chart);
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ(nullptr, FindText(texts, L"far"));
    EXPECT_EQ(static_cast<UINT>(TA_CENTER | TA_TOP), FindText(texts, L"c")->align)
        << "columns are centred, the last too";
    EXPECT_EQ(20 + 10 + 50 + 5, FindText(texts, L"c")->at.x) << "under the column's middle";

    // Another type adds nothing.
    m_Chart.SetType(7);
    m_Chart.AddItem(1, 1, L"x");
    EXPECT_EQ(4u, m_Chart.GetCount());
}

TEST_F(GuiChart, NothingToScale)
{
    // One attempt (largest x 0) and values all 0 (largest y 0) still draw:
    // at the plot's left and bottom edges.
    m_Chart.AddItem(0, 0, L"only");
    Paint();
    ASSERT_EQ(1u, m_Chart.GetCount());
    EXPECT_EQ(20, m_Chart.GetItem(0)->GetScreenX());
    EXPECT_EQ(180, m_Chart.GetItem(0)->GetScreenY());
    EXPECT_GT(Count(RECT{21, 31, 390, 180}, kPlot), 369 * 149 - 10);
    // An empty chart draws its frame and plot, and no labels.
    m_Chart.Clear();
    EXPECT_TRUE(Texts(m_Chart).empty());
    Paint();
    EXPECT_EQ(369 * 149, Count(RECT{21, 31, 390, 180}, kPlot)) << "the whole plot";
    EXPECT_EQ(400 * 19, Count(RECT{0, 181, 400, 200}, kFrame)) << "the frame under it";
}

TEST_F(GuiChart, TimeLabelsInMinutesAndSeconds)
{
    TK::CGraphListTimeY time;
    time.SetAreaIndent(38, 20, 8, 10);
    time.SetFrame(RECT{0, 0, 400, 200});
    SYSTEMTIME a = {}, b = {};
    a.wMinute = 1, a.wSecond = 15;
    b.wMinute = 2, b.wSecond = 10;
    time.AddItem(0, a, L"a");
    time.AddItem(10, b, L"b");
    ASSERT_EQ(2u, time.GetCount());
    EXPECT_EQ(75, time.GetItem(0)->GetY());
    EXPECT_EQ(130, time.GetMaxY());
    time.SetActiveColumn(0);
    std::vector<SDrawnText> texts = Texts(time);
    ASSERT_EQ(4u, texts.size());
    EXPECT_EQ(L"2m 10c", texts[1].text);
    EXPECT_EQ(36, texts[1].at.x);
    EXPECT_EQ(24, texts[1].at.y);
    EXPECT_EQ(L"1m 15c", texts[2].text);
    EXPECT_EQ(time.GetItem(0)->GetScreenY(), texts[2].at.y) << "at the item's height";
    EXPECT_EQ(L"0m 0c", texts[3].text);
    EXPECT_EQ(175, texts[3].at.y);

    // The largest item's label is the top one already.
    time.SetActiveColumn(1);
    EXPECT_EQ(3u, Texts(time).size());

    // Minutes first, then seconds.
    SYSTEMTIME c = {};
    c.wMinute = 2, c.wSecond = 5;
    time.AddItem(20, c, L"c");
    EXPECT_EQ(10, time.GetMaxTime().wSecond);
    c.wSecond = 40;
    time.AddItem(30, c, L"d");
    EXPECT_EQ(40, time.GetMaxTime().wSecond);

    time.Clear();
    SYSTEMTIME d = {};
    d.wSecond = 30;
    time.AddItem(0, d, L"e");
    time.SetActiveColumn(0);
    texts = Texts(time);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(L"0m 30c", texts[1].text);
}

TEST_F(GuiChart, DiagramPaintsItsChart)
{
    m_Diagram.SetpGraph(nullptr);
    EXPECT_TRUE(TKTest::RecordTexts([&](HDC dc) { m_Diagram.Draw(dc); }).empty());
    m_Diagram.SetpGraph(&m_Chart);
    AddThreeDots();
    m_Chart.SetActiveColumn(0);
    EXPECT_FALSE(TKTest::RecordTexts([&](HDC dc) { m_Diagram.Draw(dc); }).empty())
        << "a metafile gets the shapes";
    Paint();
    EXPECT_GT(Count(RECT{21, 31, 390, 180}, kPlot), 369 * 149 - 1500);

    // The window shows what the chart draws, pixel for pixel.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 400;
    info.bmiHeader.biHeight = -200;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, bitmap);
    HGDIOBJ old = SelectObject(memory, bitmap);
    m_Chart.Draw(memory);
    GdiFlush();
    const DWORD* pixel = static_cast<const DWORD*>(bits);
    int differ = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            const DWORD p = pixel[y * 400 + x];
            const COLORREF drawn = RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
            differ += m_Shot.Screen().Pixel(50 + x, 50 + y) != drawn;
        }
    EXPECT_EQ(0, differ);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}
