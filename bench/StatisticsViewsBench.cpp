// The statistics mode with a long history: the main window's fills of the
// graph and the score table from 65 535 attempts, and one paint of each
// view at a size the window allows (graph 700 x 420, table 400 x 420), on
// the screen and into an off-screen bitmap. The views are the real ones,
// made by the main window's own element factory on a plain parent window.
#include "bench/BenchTimer.h"
#include "bench/Offscreen.h"

#include "app/core/MainWnd.h"
#include "app/core/TastiroDoc.h"

#include "tkbase/Platform.h"
#include "tktutor/model/LapList.h"
#include "tktutor/views/ViewGraph.h"
#include "tktutor/views/ViewScore.h"
#include "tkui/Skin.h"
#include "tkui/Table.h"
#include "tkui/Wnd.h"

#include <string>
#include <vector>

namespace {

// FillHistory puts the attempts into the document's current list, and the main window's factory
// makes the graph and the table, which are then created side by side and linked to each other. The
// fills are timed first, because the paints need their data. After that the last attempt is
// selected, and the paints, the off-screen drawing and a step to the previous attempt are timed.
// The windows are destroyed at the end, children first.
const wchar_t kClass[] = L"TastiroBenchStatistics";
enum { ATTEMPTS = 65535, GRAPH_W = 700, SCORE_W = 400, HEIGHT = 420 };

// Handles what is already queued and returns as soon as the queue is empty; it does not wait for
// new messages.
void Pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// RDW_UPDATENOW has the window painted before RedrawWindow returns, so no message loop is needed.
// GDI may hold drawing calls back in a batch; the flush brings them inside the measured time.
void PaintNow(HWND hwnd)
{
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

// Attempts of a learner getting faster, each with ten mistyped letters.
void FillHistory(TK::CLapList& list)
{
    const wchar_t text[] = L"the quick brown fox jumps";
    // The array size counts the closing zero, so one is taken off: 25 characters, 25 marks.
    std::vector<short> marks(sizeof(text) / sizeof(text[0]) - 1, 0);
    for (size_t i = 0; i < marks.size(); i += 2)
        marks[i] = 1;
    for (int i = 0; i < ATTEMPTS; ++i) {
        list.StartLap();
        TK::CLap* lap = list.GetCurLap();
        // A short wave on a slow rise: attempt 0 has 150 good characters, the last one (65534) has
        // 150 + 59 + 93 = 302.
        const int good = 150 + i % 97 + i / 700;
        for (int n = 0; n < good; ++n)
            lap->AddGoodChar();
        for (int n = 0; n < i % 7; ++n)
            lap->AddBadChar();
        for (int n = 0; n < good / 6; ++n)
            lap->AddGoodWord();
        lap->SetTotalTime(60 + i % 50);
        lap->AddStatLetter(text, marks.data(), 1, 2);
        list.EndLap();
    }
}

} // namespace

int main()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    TK::CWnd::RegisterClassW(instance, kClass);
    TK::CWnd parent;
    parent.Create(0, kClass, L"Bench", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                  GRAPH_W + SCORE_W, HEIGHT, nullptr, nullptr, instance, nullptr);

    CTastiroDoc doc;
    TK::CLapList* list = doc.GetCurrent();
    FillHistory(*list);

    CMainWnd window;
    // The document is declared before the window and so is destroyed after it; the pointer stays
    // valid for the window's whole life.
    window.SetpDoc(&doc);
    // The cast gives null if the factory returns nothing or a view of another class, and the check
    // below then ends the program. The same number is used again as the child's id in Create.
    TK::CViewGraph* graph = dynamic_cast<TK::CViewGraph*>(window.NewSkin(305, TK::CSkin::CLASS_CHART));
    TK::CViewScore* score = dynamic_cast<TK::CViewScore*>(window.NewSkin(306, TK::CSkin::CLASS_TABLE));
    if (!graph || !score)
        return 1;
    // The last two members hold width and height, not right and bottom: the table starts at x =
    // 700 and is 400 wide.
    RECT graphRect = {0, 0, GRAPH_W, HEIGHT}, scoreRect = {GRAPH_W, 0, SCORE_W, HEIGHT};
    graph->Create(instance, parent.GetHandle(), WS_VISIBLE, graphRect, 305);
    score->Create(instance, parent.GetHandle(), WS_VISIBLE, scoreRect, 306);
    for (int i = 0; i < 4; ++i)
        score->AddColumn(25, L"");
    graph->SetpViewScore(score);
    score->SetpScoreGraph(graph);
    graph->SetActiveTab(TK::CViewGraph::TAB_COURSE);
    graph->SetCurGraph(1);
    graph->ShowWindow(SW_SHOW);
    score->ShowWindow(SW_SHOW);
    score->Update();
    graph->Update();

    TKBench::Report("graph of 65535 attempts: fill (3 charts)",
                    TKBench::TimePerRunMs([&] { window.FillGraphs(list); }, 1.0, 3), "ms");
    TKBench::Report("score table of 65535 attempts: fill",
                    TKBench::TimePerRunMs([&] { window.FillScore(list); }, 1.0, 3), "ms");
    // Starting from the last attempt leaves the key benchmark below earlier attempts to step back
    // to. The pump then clears waiting messages, so that they do not fall into the first timed
    // paint.
    graph->SetActiveLastPoint();
    score->SetActiveLastRow();
    score->UpdateScrollPos();
    Pump();

    TKBench::Report("graph of 65535 attempts: paint of the 700x420 view",
                    TKBench::TimePerRunMs([&] { PaintNow(graph->GetHandle()); }, 1.0, 5), "ms");
    TKBench::Report("score table of 65535 attempts: paint of the 400x420 view",
                    TKBench::TimePerRunMs([&] { PaintNow(score->GetHandle()); }, 1.0, 5), "ms");
    COffscreen offscreen(GRAPH_W, HEIGHT);
    // Draw is called directly on the bitmap's device context, so this time leaves out the window's
    // invalidation and paint message.
    TKBench::Report("graph of 65535 attempts: drawing into a bitmap",
                    TKBench::TimePerRunMs([&] { graph->Draw(offscreen.Get()); }, 1.0, 5), "ms");
    TKBench::Report("graph and table: selecting the previous attempt (one key) and painting",
                    TKBench::TimePerRunMs(
                        [&] {
                            // The command goes to the graph alone, but both views are painted
                            // within the timed run. Each run moves on from where the one before it
                            // stopped.
                            graph->OnCommand(0, TK::CViewGraph::CMD_PREV_POINT, nullptr);
                            PaintNow(graph->GetHandle());
                            PaintNow(score->GetHandle());
                        },
                        1.0, 5),
                    "ms");

    window.FillGraphs(nullptr);
    window.FillScore(nullptr);
    graph->DestroyWindow();
    score->DestroyWindow();
    parent.DestroyWindow();
    Pump();
    return 0;
}
