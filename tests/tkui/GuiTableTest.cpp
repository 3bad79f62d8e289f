// Tables on real windows: percentage columns, the active row, column and
// cell on the screen, whole-row scrolling by the scroll bar, its keys and
// the mouse, hit tests, and the texts and alignments written.
#include "tests/support/GuiTest.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/tkui/ControlKit.h"

#include "tkui/Cell.h"
#include "tkui/ScrollBar.h"
#include "tkui/Table.h"
#include "tkui/TableChart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TK::CRect;
using TK::CTableChart;
using TKTest::FindText;
using TKTest::SDrawnText;

namespace {

const COLORREF kBack = RGB(250, 250, 230);
const COLORREF kRow = RGB(100, 180, 255);
const COLORREF kColumn = RGB(255, 200, 120);
const COLORREF kPen = RGB(0, 0, 0);
const COLORREF kHeadBack = RGB(60, 60, 160);

// A table window of 400 x 120 at (0, 0) of a parent at (50, 50) of the
// screen, its grid of four columns of 25 % with rows 20 high under a
// header 20 high.
class GuiTable : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Parent.Open(50, 50, 400, 300));
        RECT ignored = {};
        ASSERT_EQ(1, m_Table.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), 0, ignored,
                                    2010));
        EXPECT_EQ(CRect(0, 0, 300, 300), TKTest::PlacedRect(m_Table)) << "its owner moves it";
        m_Grid.SetStyle(CTableChart::STYLE_ROW, RGB(0, 0, 0), kBack, kPen, kColumn, kRow, 0,
                        nullptr, 0, 0);
        m_Grid.SetStyle(CTableChart::STYLE_HEADER, RGB(255, 255, 255), kHeadBack, kPen, kColumn,
                        kRow, 0, nullptr, 0, TK::CCell::FLAG_LINE_UNDER);
        m_Grid.SetHeightHead(20);
        m_Grid.SetHeightRow(20);
        for (const wchar_t* title : {L"Date", L"Speed", L"Accuracy", L"Time"})
            m_Grid.AddColumn(25, title);
        m_Table.SetpTableChart(&m_Grid);
        m_Shot.SetWindow(m_Table.GetHandle());
    }
    void Fill(int rows)
    {
        m_Grid.RemoveAllRow();
        for (int r = 0; r < rows; ++r) {
            for (DWORD c = 0; c < 4; ++c)
                m_Grid.AddCell(c, static_cast<DWORD>(r),
                               (L"r" + std::to_wstring(r) + L"c" + std::to_wstring(c)).c_str());
            m_Grid.AddRow();
        }
    }
    void Place(int width = 400, int height = 120)
    {
        const RECT rect = {0, 0, width, height};
        m_Table.MoveWindow(&rect, TRUE);
    }
    void Paint() { EXPECT_TRUE(m_Shot.Paint()); }
    int Count(const RECT& client, COLORREF colour, int tolerance = 2) const
    {
        return m_Shot.Count(client, colour, tolerance);
    }
    // The rows (by their top) that show the active row's colour in the
    // first column.
    std::vector<int> RowColourTops()
    {
        std::vector<int> tops;
        for (int y = 20; y < 120; ++y)
            if (Count(RECT{10, y, 11, y + 1}, kRow) == 1 &&
                (y == 20 || Count(RECT{10, y - 1, 11, y}, kRow) == 0))
                tops.push_back(y);
        return tops;
    }
    std::vector<SDrawnText> Texts()
    {
        return TKTest::RecordTexts([&](HDC dc) { m_Grid.Draw(dc); });
    }

    TKTest::CRecordingWnd m_Parent;
    TK::CTable m_Table;
    CTableChart m_Grid;
    TKTest::CClientShot m_Shot;
};

} // namespace

TEST_F(GuiTable, PercentColumnsAndTheActiveCell)
{
    Fill(3);
    Place();
    EXPECT_EQ(CRect(0, 0, 400, 120), m_Grid.GetFrame()) << "without a scroll bar: all of it";
    EXPECT_EQ(50u, m_Grid.GetColumn(2));
    m_Grid.SetActiveRow(1);
    m_Grid.SetActiveColumn(2);
    Paint();
    EXPECT_EQ(CRect(200, 0, 300, 20), m_Grid.GetHeaderCell(2)->GetRect());
    // Body cell (column 2, row 1) is the 7th: under the header, one row down.
    EXPECT_EQ(CRect(200, 40, 300, 60), m_Grid.GetCell(4 * 1 + 2)->GetRect());

    // Row 1 in the row colour, column 2 in the column colour, the active
    // cell in neither, outlined.
    EXPECT_GT(Count(RECT{101, 41, 200, 60}, kRow), 90 * 19 - 150) << "row 1, column 1";
    EXPECT_EQ(0, Count(RECT{101, 21, 200, 40}, kRow)) << "row 0, column 1";
    EXPECT_GT(Count(RECT{201, 21, 300, 40}, kColumn), 90 * 19 - 150) << "row 0, column 2";
    EXPECT_GT(Count(RECT{201, 61, 300, 80}, kColumn), 90 * 19 - 150) << "row 2, column 2";
    EXPECT_GT(Count(RECT{201, 41, 300, 60}, kBack), 90 * 19 - 250) << "the active cell";
    EXPECT_EQ(19, Count(RECT{200, 41, 201, 60}, kPen, 40)) << "its outline's left";
    EXPECT_EQ(99, Count(RECT{201, 60, 300, 61}, kPen, 40)) << "its outline's bottom";
    // Separators at the column edges; the body below the rows takes the
    // background.
    EXPECT_GT(Count(RECT{100, 21, 101, 40}, kPen, 40), 17);
    EXPECT_EQ(400 * 39, Count(RECT{0, 81, 400, 120}, kBack));

    // Without the active column shown, the active cell takes its colour.
    m_Grid.ShowActive(0, 1);
    Paint();
    EXPECT_GT(Count(RECT{201, 41, 300, 60}, kColumn), 90 * 19 - 250);
    EXPECT_EQ(0, Count(RECT{201, 21, 300, 40}, kColumn));
    EXPECT_GT(Count(RECT{101, 41, 200, 60}, kRow), 90 * 19 - 150);
    m_Grid.ShowActive(0, 0);
    Paint();
    EXPECT_EQ(0, Count(RECT{0, 21, 400, 120}, kRow));
}

TEST_F(GuiTable, HeaderPictureAndEmptyTable)
{
    Fill(0);
    Place();
    Paint();
    // No rows: the header, and the body in the rows' background.
    EXPECT_GT(Count(RECT{0, 0, 400, 20}, kHeadBack), 400 * 19 - 700) << "all but titles and edges";
    EXPECT_EQ(400 * 99, Count(RECT{0, 21, 400, 120}, kBack));
    EXPECT_EQ(0, Count(RECT{0, 20, 400, 21}, kPen, 40)) << "header cells draw no line under";

    TKTest::CTempDir folder;
    const COLORREF picture = RGB(0, 120, 0);
    ASSERT_TRUE(TKTest::WriteBmpFile(folder.File(L"700.bmp"), TKTest::SolidPicture(8, 8, picture)));
    EXPECT_TRUE(m_Grid.LoadImageHeader(folder.File(L"700.bmp").c_str()));
    Paint();
    EXPECT_GT(Count(RECT{0, 0, 400, 21}, picture), 400 * 20 - 400) << "behind every title";
    EXPECT_EQ(0, Count(RECT{0, 0, 400, 21}, kHeadBack));
}

TEST_F(GuiTable, ScrollsAWholeRow)
{
    Fill(10);
    m_Table.CreateScrool(WS_CHILD | WS_VISIBLE | SBS_VERT, 787);
    ASSERT_NE(nullptr, m_Table.GetScrollBar());
    Place();
    TK::CScrollBar& bar = *m_Table.GetScrollBar();
    EXPECT_TRUE(bar.IsShow());
    RECT place;
    GetWindowRect(bar.GetHandle(), &place);
    MapWindowPoints(nullptr, m_Table.GetHandle(), reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(CRect(400 - 32, 0, 400 - 16, 120), CRect(place));
    SCROLLINFO info = {sizeof(info), SIF_ALL};
    ASSERT_TRUE(bar.GetScrollInfo(&info));
    EXPECT_EQ(6u, info.nPage) << "120 / 20";
    EXPECT_EQ(0, info.nMin);
    EXPECT_EQ(10, info.nMax);
    EXPECT_EQ(CRect(0, 0, 400 - 32, 120), m_Grid.GetFrame());

    // Row 3 in the row colour shows where the rows are: from 80 (its fill
    // from 81) under the header of 20.
    m_Grid.SetActiveRow(3);
    m_Grid.SetActiveColumn(3);
    Paint();
    EXPECT_EQ(std::vector<int>{81}, RowColourTops());
    EXPECT_EQ(L"r0c0", Texts()[4].text) << "the first row drawn";

    struct {
        const char* name;
        UINT code;
        UINT pos;
        int first;
    } const steps[] = {
        {"line down", SB_LINEDOWN, 0, 1},
        {"line down", SB_LINEDOWN, 0, 2},
        {"line up", SB_LINEUP, 0, 1},
        {"page down: the last page", SB_PAGEDOWN, 0, 4},
        {"page down at the end", SB_PAGEDOWN, 0, 4},
        {"line down at the end", SB_LINEDOWN, 0, 4},
        {"top", SB_TOP, 0, 0},
        {"line up at the start", SB_LINEUP, 0, 0},
        {"thumb", SB_THUMBTRACK, 3, 3},
        {"thumb past the end", SB_THUMBTRACK, 9, 4},
        {"end of scrolling: ignored", SB_ENDSCROLL, 0, 4},
        {"top", SB_TOP, 0, 0},
        {"bottom", SB_BOTTOM, 0, 4},
        {"page up", SB_PAGEUP, 0, 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(1, m_Table.OnVScrool(s.code, s.pos, bar.GetHandle()));
        EXPECT_EQ(s.first, m_Table.GetFirstRow());
        EXPECT_EQ(s.first, bar.GetScrollPos());
        EXPECT_EQ(static_cast<DWORD>(s.first * 4), m_Grid.GetDrawFirst());
    }

    // On the screen: one line down moves row 5 up by one row exactly.
    m_Table.OnVScrool(SB_TOP, 0, bar.GetHandle());
    Paint();
    const std::vector<int> before = RowColourTops();
    m_Table.OnVScrool(SB_LINEDOWN, 0, bar.GetHandle());
    Paint();
    const std::vector<int> after = RowColourTops();
    ASSERT_EQ(1u, before.size());
    ASSERT_EQ(1u, after.size());
    EXPECT_EQ(before[0] - 20, after[0]);
    const std::vector<SDrawnText> texts = Texts();
    EXPECT_EQ(L"r1c0", texts[4].text);
    EXPECT_EQ(20 + 2, texts[4].at.y) << "row 1 at the top of the body";
}

TEST_F(GuiTable, ScrollBarByMouseAndKeys)
{
    Fill(10);
    m_Table.CreateScrool(WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_VERT, 787);
    Place();
    Paint();
    HWND bar = m_Table.GetScrollBar()->GetHandle();
    RECT box;
    GetWindowRect(bar, &box);
    // The down arrow at the bottom of the bar. The bar follows a press in a
    // loop of its own until the button is up, so both go in at once.
    const int x = (box.left + box.right) / 2;
    TKTest::MouseMove(x, box.bottom - 5);
    INPUT click[2] = {};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(2u, SendInput(2, click, sizeof(INPUT)));
    EXPECT_TRUE(TKTest::PumpUntil([&] { return m_Table.GetFirstRow() == 1; }));
    EXPECT_EQ(bar, GetFocus()) << "the bar takes the focus, for its keys";

    ASSERT_TRUE(TKTest::SendXKeys(m_Parent.GetHandle(), {"Next"}));
    EXPECT_TRUE(TKTest::PumpUntil([&] { return m_Table.GetFirstRow() == 4; })) << "Page Down";
    ASSERT_TRUE(TKTest::SendXKeys(m_Parent.GetHandle(), {"Home"}));
    EXPECT_TRUE(TKTest::PumpUntil([&] { return m_Table.GetFirstRow() == 0; }));
    ASSERT_TRUE(TKTest::SendXKeys(m_Parent.GetHandle(), {"Down", "Down"}));
    EXPECT_TRUE(TKTest::PumpUntil([&] { return m_Table.GetFirstRow() == 2; }));
    ASSERT_TRUE(TKTest::SendXKeys(m_Parent.GetHandle(), {"End"}));
    EXPECT_TRUE(TKTest::PumpUntil([&] { return m_Table.GetFirstRow() == 4; }));
    ASSERT_TRUE(TKTest::SendXKeys(m_Parent.GetHandle(), {"Up", "Prior"}));
    EXPECT_TRUE(TKTest::PumpUntil([&] { return m_Table.GetFirstRow() == 0; }));
}

TEST_F(GuiTable, ActiveRowIsBroughtIntoView)
{
    Fill(10);
    m_Table.CreateScrool(WS_CHILD | WS_VISIBLE | SBS_VERT, 787);
    Place();
    // 120 high: 5 whole rows below one row's height.
    m_Grid.SetActiveRow(9);
    m_Table.UpdateScrollPos();
    EXPECT_EQ(5, m_Table.GetFirstRow()) << "the last rows";
    m_Grid.SetActiveRow(2);
    m_Table.UpdateScrollPos();
    EXPECT_EQ(2, m_Table.GetFirstRow()) << "an active row above the first";
    m_Grid.SetActiveRow(4);
    m_Table.UpdateScrollPos();
    EXPECT_EQ(2, m_Table.GetFirstRow()) << "already in view";
    m_Grid.SetActiveLastRow();
    EXPECT_EQ(9u, m_Grid.GetActiveRow());
}

TEST_F(GuiTable, HitsRowsThatAreShown)
{
    Fill(4);
    Place();
    Paint();
    // Row 0 spans 20 to 40, row 1 40 to 60: the shared edge is row 0's.
    EXPECT_EQ(0, m_Grid.Hit(50, 40));
    EXPECT_EQ(1, m_Grid.Hit(50, 41));
    EXPECT_EQ(3, m_Grid.Hit(399, 100));
    EXPECT_EQ(-1, m_Grid.Hit(50, 10)) << "the header";
    EXPECT_EQ(-1, m_Grid.Hit(50, 110)) << "below the last row";

    // A click in the table reaches its parent at the table's coordinates.
    TKTest::MouseClick(50 + 30, 50 + 70);
    ASSERT_EQ(1u, m_Parent.m_Clicks.size());
    EXPECT_EQ(30, m_Parent.m_Clicks[0].x);
    EXPECT_EQ(70, m_Parent.m_Clicks[0].y);
    EXPECT_EQ(2, m_Grid.Hit(m_Parent.m_Clicks[0].x, m_Parent.m_Clicks[0].y));

    // Scrolled, the rows now on top answer, not the ones painted there
    // before.
    Fill(10);
    m_Table.CreateScrool(WS_CHILD | WS_VISIBLE | SBS_VERT, 787);
    Place();
    Paint();
    m_Table.OnVScrool(SB_THUMBTRACK, 3, nullptr);
    Paint();
    EXPECT_EQ(3, m_Grid.Hit(50, 30));
}

TEST_F(GuiTable, CellTextsAndAlignment)
{
    struct {
        DWORD flags;
        UINT align;
    } const cases[] = {
        {15, TA_CENTER},
        {15 | 0x10, TA_CENTER}, // left, then centred: the bits are ORed
        {15 | 0x10 | 0x100, TA_LEFT},
        {15 | 0x20 | 0x200, TA_RIGHT},
        {15 | 0x20, TA_CENTER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        CTableChart grid;
        grid.SetStyle(CTableChart::STYLE_ROW, 0, kBack, kPen, kColumn, kRow, 0, nullptr, c.flags,
                      15);
        grid.AddColumn(50, L"A");
        grid.AddColumn(50, L"B");
        grid.AddCell(0, 0, L"x");
        grid.AddCell(1, 0, 42);
        grid.AddRow();
        grid.SetFrame(RECT{0, 0, 200, 100});
        grid.SetDrawPosition(0, 100);
        EXPECT_EQ(2u, grid.GetDrawEnd()) << "cut to the cells";
        const std::vector<SDrawnText> texts = TKTest::RecordTexts([&](HDC dc) { grid.Draw(dc); });
        ASSERT_EQ(4u, texts.size());
        const SDrawnText* number = FindText(texts, L"42");
        ASSERT_NE(nullptr, number);
        EXPECT_EQ(100 + 50, number->at.x) << "the middle of the cell";
        EXPECT_EQ(15 + 2, number->at.y);
        EXPECT_EQ(static_cast<UINT>(c.align), number->align & (TA_CENTER | TA_RIGHT | TA_LEFT));
        EXPECT_EQ(static_cast<UINT>(TA_CENTER), FindText(texts, L"B")->align & TA_CENTER);
    }
}

TEST_F(GuiTable, CountsAndStyles)
{
    EXPECT_EQ(0u, m_Grid.AddRow());
    EXPECT_EQ(1u, m_Grid.AddRow());
    EXPECT_EQ(2u, m_Grid.GetNumRow());
    EXPECT_EQ(4u, m_Grid.GetNumColumn());
    EXPECT_EQ(20u * 2 + 20, m_Grid.GetHeight());
    m_Grid.SetDrawPosition(0, 0);
    EXPECT_EQ(20u, m_Grid.GetDrawHeight());
    m_Grid.RemoveAllRow();
    EXPECT_EQ(0u, m_Grid.GetNumRow());
    EXPECT_EQ(1u, m_Grid.GetDrawEnd());
    m_Grid.RemoveHeader();
    EXPECT_EQ(nullptr, m_Grid.GetHeaderCell(0));
    EXPECT_EQ(4u, m_Grid.GetNumColumn()) << "the widths stay";
    EXPECT_EQ(75u, m_Grid.GetColumn(3));

    // Type 2 styles nothing.
    const TK::tagTableStyle header = m_Grid.GetStyle(CTableChart::STYLE_HEADER);
    const TK::tagTableStyle row = m_Grid.GetStyle(CTableChart::STYLE_ROW);
    m_Grid.SetStyle(2, RGB(1, 2, 3), 0, 0, 0, 0, 1, nullptr, 0xFF, 0);
    EXPECT_EQ(header.backBrush, m_Grid.GetStyle(CTableChart::STYLE_HEADER).backBrush);
    EXPECT_EQ(row.backBrush, m_Grid.GetStyle(CTableChart::STYLE_ROW).backBrush);
    EXPECT_EQ(row.textColour, m_Grid.GetStyle(CTableChart::STYLE_ROW).textColour);
    EXPECT_EQ(row.flags, m_Grid.GetStyle(CTableChart::STYLE_ROW).flags);

    // A font gives an active font of weight 600, and the caller's
    // description keeps that weight; earlier cells keep their flags.
    m_Grid.AddCell(0, 0, L"old");
    LOGFONTW font = {};
    font.lfHeight = 17;
    font.lfWeight = 400;
    wcscpy(font.lfFaceName, L"Arial");
    m_Grid.SetStyle(CTableChart::STYLE_ROW, 0, kBack, kPen, kColumn, kRow, 0, &font, 0x100, 0x8);
    EXPECT_EQ(600, font.lfWeight);
    LOGFONTW active = {};
    GetObjectW(m_Grid.GetStyle(CTableChart::STYLE_ROW).activeFont, sizeof(active), &active);
    EXPECT_EQ(600, active.lfWeight);
    LOGFONTW normal = {};
    GetObjectW(m_Grid.GetStyle(CTableChart::STYLE_ROW).font, sizeof(normal), &normal);
    EXPECT_EQ(400, normal.lfWeight);
    EXPECT_EQ((15u | 0x100u) & ~0x8u, m_Grid.GetStyle(CTableChart::STYLE_ROW).flags);
    m_Grid.AddCell(1, 0, L"new");
    EXPECT_EQ(15u, m_Grid.GetCell(0)->GetFlags());
    EXPECT_EQ(0x107u, m_Grid.GetCell(1)->GetFlags());
}
