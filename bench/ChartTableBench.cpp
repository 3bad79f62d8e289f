// The cost of showing a user's whole history: a chart of 10 000 dots and a
// table of 10 000 rows, each painted in a window of 1000 x 400 (the paint
// of the window, and the same drawing into an off-screen bitmap of that
// size), and one hit test of each (a miss looks at every item). The chart
// is measured with a learner's history (speeds rising with some noise from
// one attempt to the next) and with speeds that jump across half the plot
// at every attempt, where the lines between the dots cost most.
#include "bench/BenchTimer.h"
#include "bench/Offscreen.h"

#include "tkui/Diagram.h"
#include "tkui/Graph.h"
#include "tkui/GraphList.h"
#include "tkui/ScrollBar.h"
#include "tkui/Table.h"
#include "tkui/TableChart.h"
#include "tkui/Wnd.h"

#include <string>

namespace {

const wchar_t kClass[] = L"TastiroBenchCharts";
enum { WIDTH = 1000, HEIGHT = 400, ITEMS = 10000 };

void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// A learner's speed: from 150 to 350 characters a minute, within 20 of
// the trend.
int Speed(int i)
{
    return 150 + i * 200 / ITEMS + (i * 7919 % 41) - 20;
}

// Speeds that jump by up to 100 from one attempt to the next.
int JumpingSpeed(int i)
{
    return 100 + (i * 37 % 101) + i * 200 / ITEMS;
}

// One paint of the window, through its message.
void PaintNow(HWND hwnd)
{
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    GdiFlush();
}

void BenchChart(HWND parent, int (*speed)(int), const std::string& data)
{
    TK::CGraphList chart;
    for (int i = 0; i < ITEMS; ++i)
        chart.AddItem(i * 10, speed(i), (L"2024-01-" + std::to_wstring(i % 28 + 1)).c_str());
    chart.SetLeftHeader(L"Speed");
    chart.SetRightHeader(L"00000409");
    LOGFONTW font = {};
    font.lfHeight = 16;
    font.lfWeight = 700;
    chart.SetStyleHeader(RGB(0, 0, 0), RGB(230, 230, 255), RGB(0, 0, 128), 1, &font);
    chart.SetFrame(RECT{0, 0, WIDTH, HEIGHT});
    chart.SetActiveLastColumn();

    TK::CDiagram view;
    RECT rect = {0, 0, WIDTH, HEIGHT};
    view.Create(GetModuleHandleW(nullptr), parent, WS_VISIBLE, rect, 305);
    view.SetpGraph(&chart);
    view.ShowWindow(SW_SHOW);
    Pump();
    const std::string name = "chart of 10000 dots (" + data + "), ";
    TKBench::Report(name + "paint of the 1000x400 window",
                    TKBench::TimePerRunMs([&] { PaintNow(view.GetHandle()); }, 1.0, 10), "ms");
    COffscreen offscreen(WIDTH, HEIGHT);
    TKBench::Report(name + "drawing into a 1000x400 bitmap",
                    TKBench::TimePerRunMs([&] { chart.Draw(offscreen.Get()); }, 1.0, 10), "ms");
    volatile int found = 0;
    TKBench::Report(name + "one hit test (a miss)",
                    TKBench::TimePerRunMs([&] { found = chart.Hit(-50, -50); }, 0.5, 100) * 1000,
                    "us");
    const TK::CGraph* middle = chart.GetItem(ITEMS / 2);
    const int x = middle->GetScreenX(), y = middle->GetScreenY();
    TKBench::Report(name + "one hit test (a dot in the middle)",
                    TKBench::TimePerRunMs([&] { found = chart.Hit(x, y); }, 0.5, 100) * 1000, "us");
    view.DestroyWindow();
}

void BenchTable(HWND parent)
{
    TK::CTableChart grid;
    for (const wchar_t* title : {L"Date", L"CPM", L"Accuracy", L"Time"})
        grid.AddColumn(25, title);
    LOGFONTW font = {};
    font.lfHeight = 17;
    grid.SetStyle(TK::CTableChart::STYLE_ROW, RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 0, 0),
                  RGB(255, 220, 180), RGB(100, 180, 255), 0, &font, 15, 0);
    grid.SetHeightHead(25);
    grid.SetHeightRow(20);
    for (int r = 0; r < ITEMS; ++r) {
        const DWORD row = grid.AddRow();
        grid.AddCell(0, row, (L"2024-01-" + std::to_wstring(r % 28 + 1)).c_str());
        grid.AddCell(1, row, Speed(r));
        grid.AddCell(2, row, (std::to_wstring(90 + r % 10) + L"%").c_str());
        grid.AddCell(3, row, (std::to_wstring(r % 5) + L"m " + std::to_wstring(r % 60) + L"c").c_str());
    }
    grid.SetActiveRow(ITEMS / 2 + 3);
    grid.SetActiveColumn(1);

    TK::CTable table;
    RECT ignored = {};
    table.Create(GetModuleHandleW(nullptr), parent, 0, ignored, 2010);
    table.SetpTableChart(&grid);
    table.CreateScrool(WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_VERT, 787);
    const RECT rect = {0, 0, WIDTH, HEIGHT};
    table.MoveWindow(&rect, TRUE);
    // The middle of the history.
    table.OnVScrool(SB_THUMBTRACK, ITEMS / 2, nullptr);
    Pump();
    TKBench::Report("table of 10000 rows, paint of the 1000x400 window",
                    TKBench::TimePerRunMs([&] { PaintNow(table.GetHandle()); }, 1.0, 10), "ms");
    COffscreen offscreen(WIDTH, HEIGHT);
    TKBench::Report("table of 10000 rows, drawing into a 1000x400 bitmap",
                    TKBench::TimePerRunMs([&] { grid.Draw(offscreen.Get()); }, 1.0, 10), "ms");
    volatile int found = 0;
    TKBench::Report("table of 10000 rows, one hit test (a row)",
                    TKBench::TimePerRunMs([&] { found = grid.Hit(300, 200); }, 0.5, 100) * 1000,
                    "us");
    TKBench::Report("table of 10000 rows, one hit test (a miss)",
                    TKBench::TimePerRunMs([&] { found = grid.Hit(-5, -5); }, 0.5, 100) * 1000, "us");
    table.DestroyWindow();
}

} // namespace

int main()
{
    TK::CWnd::RegisterClassW(GetModuleHandleW(nullptr), kClass);
    TK::CWnd parent;
    parent.Create(0, kClass, L"Bench", WS_POPUP | WS_VISIBLE, 0, 0, WIDTH, HEIGHT, nullptr,
                  nullptr, GetModuleHandleW(nullptr), nullptr);
    Pump();
    BenchChart(parent.GetHandle(), &Speed, "a learner's history");
    BenchChart(parent.GetHandle(), &JumpingSpeed, "jumping speeds");
    BenchTable(parent.GetHandle());
    parent.DestroyWindow();
    Pump();
    return 0;
}
