// Progress bars and splitters on real windows: the frame slices and the
// fill on the screen, the bar's counters, and dragging a splitter of a
// skinned window within its limits while its neighbours follow.
#include "tests/support/GuiTest.h"
#include "tests/support/MouseInput.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/tkui/ControlKit.h"

#include "tkui/Progress.h"
#include "tkui/Splitter.h"
#include "tkui/SkinWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using TK::CProgress;
using TK::CRect;
using TKTest::CScreenshot;
using TKTest::PlacedRect;

namespace {

const COLORREF kA = RGB(200, 0, 0), kB = RGB(0, 200, 0), kC = RGB(0, 0, 200);
const COLORREF kD = RGB(200, 200, 0), kE = RGB(0, 200, 200);
const COLORREF kFill = RGB(250, 120, 30);

// Bars stand at (0, 0) of a parent whose client area is at (50, 50) of the
// screen.
class GuiProgress : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Parent.Open(50, 50, 400, 200));
        m_Shot.SetWindow(m_Parent.GetHandle());
    }

    // A bar of `layout` slices from a frame of these bands, 210 wide.
    std::unique_ptr<CProgress> Bar(TK::SP_DIRECTION direction, int percent, int layout,
                                   const std::vector<COLORREF>& bands, int width)
    {
        const std::wstring path = m_Folder.File(L"bar" + std::to_wstring(layout) + L".bmp");
        EXPECT_TRUE(TKTest::WriteBmpFile(path, TKTest::Bands(width, 20, bands)));
        auto bar = std::make_unique<CProgress>(direction, percent, 1);
        bar->SetParam(nullptr, CRect(0, 0, 210, 1), 0x11, nullptr);
        EXPECT_EQ(1, bar->Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE,
                                 bar->DestRect(), 550));
        EXPECT_EQ(1, bar->LoadBitmapW(path.c_str(), static_cast<DWORD>(layout)));
        bar->SetColour(kFill);
        return bar;
    }
    // Layout 4 from a 40-pixel frame of quarters A, B, C, D.
    std::unique_ptr<CProgress> Bar4(TK::SP_DIRECTION direction = TK::SP_FILL, int percent = 0)
    {
        return Bar(direction, percent, 4, {kA, kB, kC, kD}, 40);
    }
    int Count(const RECT& client, COLORREF colour)
    {
        EXPECT_TRUE(m_Shot.Take());
        return m_Shot.Count(client, colour);
    }
    void Show(CProgress& bar)
    {
        bar.Invalidate(FALSE);
        bar.UpdateWindow();
    }

    TKTest::CPlainWnd m_Parent;
    TKTest::CTempDir m_Folder;
    TKTest::CClientShot m_Shot;
};

} // namespace

TEST_F(GuiProgress, FourSliceFrameAndStepFill)
{
    auto bar = Bar4();
    EXPECT_EQ(CRect(0, 0, 210, 20), PlacedRect(*bar)) << "the picture's height";
    bar->SetLength(100);
    bar->AddStep(50);
    Show(*bar);
    // Fill from x 10 to 110, rows 6 to 15, but clipped from x 20.
    EXPECT_EQ(90 * 9, Count(RECT{20, 6, 110, 15}, kFill));
    EXPECT_EQ(90 * 9, Count(RECT{0, 0, 210, 20}, kFill));
    // The frame: A and B unstretched, C stretched to x 200, D at the end.
    EXPECT_EQ(10 * 20, Count(RECT{0, 0, 10, 20}, kA));
    EXPECT_EQ(10 * 20, Count(RECT{10, 0, 20, 20}, kB));
    EXPECT_EQ(180 * 20 - 90 * 9, Count(RECT{20, 0, 200, 20}, kC));
    EXPECT_EQ(10 * 20, Count(RECT{200, 0, 210, 20}, kD));

    EXPECT_EQ(50, bar->GetUsedStep());
    EXPECT_EQ(50, bar->GetUsedRate());
    EXPECT_FALSE(bar->IsFull());
    bar->AddStep(50);
    EXPECT_TRUE(bar->IsFull());
    TKTest::PumpMessages();
    EXPECT_EQ(190 * 9, Count(RECT{0, 0, 210, 20}, kFill)) << "full: to the right edge";
    bar->Reset();
    TKTest::PumpMessages();
    EXPECT_EQ(0, Count(RECT{0, 0, 210, 20}, kFill));
}

TEST_F(GuiProgress, PercentModeAndDirections)
{
    struct {
        const char* name;
        TK::SP_DIRECTION direction;
        unsigned short length, steps;
        int firstStep;
        RECT fill; // before the clip from x 20
    } const cases[] = {
        // 1 % is shown as 3 %: to x 16, which the clip hides.
        {"first step", TK::SP_FILL, 100, 1, 1, {10, 6, 16, 15}},
        {"first step off", TK::SP_FILL, 100, 1, 0, {10, 6, 12, 15}},
        {"half", TK::SP_FILL, 100, 50, 1, {10, 6, 110, 15}},
        {"emptying, none done", TK::SP_EMPTY, 100, 0, 1, {10, 6, 210, 15}},
        {"emptying, a quarter done", TK::SP_EMPTY, 100, 25, 1, {10, 6, 160, 15}},
        {"emptying, all done", TK::SP_EMPTY, 100, 100, 1, {10, 6, 10, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bar = Bar4(c.direction, 1);
        bar->SetFlagShowFirstStep(c.firstStep);
        bar->SetLength(c.length);
        bar->AddStep(c.steps);
        const RECT fill = bar->GetFillRect(210, 20);
        EXPECT_EQ(CRect(c.fill), CRect(fill));
        Show(*bar);
        const int shown = c.fill.right > 20 ? (c.fill.right - 20) * 9 : 0;
        EXPECT_EQ(shown, Count(RECT{0, 0, 210, 20}, kFill));
    }
}

TEST_F(GuiProgress, LengthZeroDrawsOnlyTheFrame)
{
    auto bar = Bar4(TK::SP_EMPTY, 1);
    bar->SetLength(0);
    EXPECT_EQ(0, bar->GetUsedRate());
    EXPECT_TRUE(bar->IsFull());
    bar->AddStep(3);
    EXPECT_EQ(0, bar->GetUsedRate());
    Show(*bar);
    EXPECT_EQ(0, Count(RECT{0, 0, 210, 20}, kFill));
    EXPECT_EQ(180 * 20, Count(RECT{20, 0, 200, 20}, kC));

    bar->SetLength(3);
    bar->Reset();
    bar->AddStep();
    EXPECT_EQ(33, bar->GetUsedRate()) << "integer division";
    bar->AddLength();
    EXPECT_EQ(4, bar->GetLength());
    EXPECT_EQ(25, bar->GetUsedRate());
}

TEST_F(GuiProgress, ThreeAndFiveSliceFrames)
{
    {
        auto bar = Bar(TK::SP_FILL, 0, 3, {kA, kB, kC}, 30);
        Show(*bar);
        EXPECT_EQ(10 * 20, Count(RECT{0, 0, 10, 20}, kA));
        EXPECT_EQ(190 * 20, Count(RECT{10, 0, 200, 20}, kB));
        EXPECT_EQ(10 * 20, Count(RECT{200, 0, 210, 20}, kC));
        bar->AddStep(50);
        Show(*bar);
        // The fill starts after the first third, clipped from x 20.
        EXPECT_EQ(90 * 9, Count(RECT{0, 0, 210, 20}, kFill));
        EXPECT_EQ(CRect(10, 6, 110, 15), CRect(bar->GetFillRect(210, 20)));
    }
    {
        // 45 pixels in ninths: three of A, then B, C, D, three of E.
        auto bar = Bar(TK::SP_FILL, 0, 5, {kA, kA, kA, kB, kC, kD, kE, kE, kE}, 45);
        Show(*bar);
        EXPECT_EQ(15 * 20, Count(RECT{0, 0, 15, 20}, kA));
        EXPECT_EQ(5 * 20, Count(RECT{15, 0, 20, 20}, kB));
        EXPECT_EQ(170 * 20, Count(RECT{20, 0, 190, 20}, kC));
        EXPECT_EQ(5 * 20, Count(RECT{190, 0, 195, 20}, kD));
        EXPECT_EQ(15 * 20, Count(RECT{195, 0, 210, 20}, kE));
    }
}

TEST_F(GuiProgress, PlacementFromThePicture)
{
    const std::wstring path = m_Folder.File(L"bar.bmp");
    ASSERT_TRUE(TKTest::WriteBmpFile(path, TKTest::SolidPicture(40, 24, kC)));
    struct {
        const char* name;
        DWORD style;
        CRect record;
        CRect placed;
    } const cases[] = {
        {"fixed", 0x11, {10, 20, 100, 5}, {10, 20, 100, 24}},
        {"anchored right and bottom", 0x22, {150, 60, 100, 5}, {250, 140, 100, 24}},
        {"stretched", 0x13, {10, 20, 30, 5}, {10, 20, 360, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CProgress bar(TK::SP_FILL, 0, 1);
        bar.SetParam(nullptr, c.record, c.style, nullptr);
        ASSERT_EQ(1, bar.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE,
                                bar.DestRect(), 551));
        ASSERT_EQ(1, bar.LoadBitmapW(path.c_str(), 4));
        EXPECT_EQ(c.placed, PlacedRect(bar));
        EXPECT_EQ(4, bar.GetPictures());
    }
    CProgress bar(TK::SP_FILL, 0, 1);
    EXPECT_EQ(0, bar.LoadBitmapW(path.c_str(), 0));
    EXPECT_EQ(0, bar.LoadBitmapW(m_Folder.File(L"none.bmp").c_str(), 4));
}

// Splitters.

namespace {

// A window 400 x 200 at (100, 100): a left pane (10) and a right strip
// (40) at the ends, the splitter (501) at x 200, and two panes placed
// between them (20 and 30). The splitter's right edge may run from 150 to
// 280.
class GuiSplitter : public testing::Test {
protected:
    void SetUp() override
    {
        const DWORD picture = TK::CSkin::CLASS_PICTURE;
        const std::vector<TKTest::SSkinElement> elements = {
            // Element 0 has no window, as in the program's skins, so that
            // it covers none of the others.
            {0, CRect(0, 0, 0, 0), TK::CSkin::CLASS_PLAIN | 0x33,
             TKTest::SolidPicture(4, 4, RGB(9, 9, 9))},
            {10, CRect(0, 0, 100, 0), picture | 0x31, TKTest::SolidPicture(4, 4, kA)},
            {501, CRect(200, 0, 6, 0), TK::CSkin::CLASS_SPLITTER | 0x232,
             TKTest::SolidPicture(6, 4, kB), CRect(150, 0, 120, 0)},
            {40, CRect(20, 0, 20, 0), picture | 0x32, TKTest::SolidPicture(4, 4, kC)},
            {20, CRect(10, 0, 501, 0), picture | 0x35, TKTest::SolidPicture(4, 4, kD)},
            {30, CRect(501, 0, 40, 0), picture | 0x35, TKTest::SolidPicture(4, 4, kE)},
        };
        ASSERT_TRUE(TKTest::WriteSkin(m_Folder.Path(), L"split", elements));
        ASSERT_TRUE(TKTest::OpenSkin(m_Wnd, m_Folder.Path(), L"split", 100, 100, 400, 200));
        m_pSplitter = dynamic_cast<TK::CSplitter*>(m_Wnd.GetSkinByID(501));
        ASSERT_NE(nullptr, m_pSplitter);
        EXPECT_FALSE(m_pSplitter->IsWindowVisible()) << "made hidden";
        m_pSplitter->ShowWindow(SW_SHOW);
        TKTest::PumpMessages();
    }
    int X(int id) { return PlacedRect(*m_Wnd.GetSkinByID(id)).left; }
    int Width(int id) { return PlacedRect(*m_Wnd.GetSkinByID(id)).right; }
    // Drags the splitter from its middle by dx.
    void Drag(int dx)
    {
        const POINT from = TKTest::ScreenCentre(m_pSplitter->GetHandle());
        TKTest::MouseDrag(from, POINT{from.x + dx, from.y + 30}, 6);
    }

    TKTest::CTempDir m_Folder;
    TK::CSkinWnd m_Wnd;
    TK::CSplitter* m_pSplitter = nullptr;
};

} // namespace

TEST_F(GuiSplitter, DragMovesItAndItsNeighbours)
{
    ASSERT_EQ(200, X(501));
    EXPECT_EQ(CRect(100, 0, 100, 200), PlacedRect(*m_Wnd.GetSkinByID(20)));
    EXPECT_EQ(CRect(206, 0, 174, 200), PlacedRect(*m_Wnd.GetSkinByID(30)));

    Drag(40);
    EXPECT_EQ(240, X(501)) << "only across: its role is horizontal";
    EXPECT_EQ(CRect(0, 0, 6, 200), CRect(0, 0, Width(501), PlacedRect(*m_pSplitter).bottom));
    EXPECT_EQ(CRect(100, 0, 140, 200), PlacedRect(*m_Wnd.GetSkinByID(20)));
    EXPECT_EQ(CRect(246, 0, 134, 200), PlacedRect(*m_Wnd.GetSkinByID(30)));
    // The screen shows the panes where they now are.
    CScreenshot screen;
    ASSERT_TRUE(screen.Take());
    EXPECT_EQ(6 * 200, screen.Count(RECT{340, 100, 346, 300}, kB, 2));
    EXPECT_EQ(140 * 200, screen.Count(RECT{200, 100, 340, 300}, kD, 2));
}

TEST_F(GuiSplitter, DragStopsAtItsLimits)
{
    Drag(-120);
    EXPECT_EQ(150 - 6, X(501)) << "its right edge stops at 150";
    EXPECT_EQ(CRect(100, 0, 44, 200), PlacedRect(*m_Wnd.GetSkinByID(20)));
    Drag(250);
    EXPECT_EQ(280 - 6, X(501)) << "and at 400 - 120";
    EXPECT_EQ(CRect(280, 0, 100, 200), PlacedRect(*m_Wnd.GetSkinByID(30)));
}

TEST_F(GuiProgress, RepaintsOnlyWhenItsValueChanges)
{
    auto bar = Bar4();
    ASSERT_NE(nullptr, bar->GetHandle());
    bar->SetLength(100);
    const struct {
        const char* call;
        std::function<void()> change;
        bool repaint;
    } cases[] = {
        {"Reset of an empty bar", [&] { bar->Reset(); }, false},
        {"AddStep(0)", [&] { bar->AddStep(0); }, false},
        {"AddStep", [&] { bar->AddStep(); }, true},
        {"SetLength of its length", [&] { bar->SetLength(100); }, false},
        {"SetLength", [&] { bar->SetLength(50); }, true},
        {"Reset", [&] { bar->Reset(); }, true},
    };
    for (const auto& c : cases) {
        ValidateRect(bar->GetHandle(), nullptr);
        c.change();
        EXPECT_EQ(c.repaint, GetUpdateRect(bar->GetHandle(), nullptr, FALSE) != 0) << c.call;
    }
    // A step too small to move the fill's edge by a pixel repaints nothing;
    // one that moves it repaints only the columns it crossed.
    bar->Reset();
    bar->SetLength(1000); // a fifth of a pixel a step
    ValidateRect(bar->GetHandle(), nullptr);
    bar->AddStep();
    EXPECT_FALSE(GetUpdateRect(bar->GetHandle(), nullptr, FALSE));
    bar->AddStep(9);
    RECT changed = {};
    ASSERT_TRUE(GetUpdateRect(bar->GetHandle(), &changed, FALSE));
    EXPECT_EQ(CRect(10, 0, 12, 20), CRect(changed));
}
