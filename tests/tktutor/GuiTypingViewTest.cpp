// The typing view on the screen: typed strip and untyped text either side of
// the middle, mistyped characters in the error colour, the letter zone, the
// clock, the pause screen, the skin's colour strip, the right click, and the
// scene's figures where its file puts them (taken from the X display).
#include "tests/support/BmpFile.h"
#include "tests/support/GlObjects.h"
#include "tests/support/GuiTest.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"

#include "tkbase/Image.h"
#include "tkui/Wnd.h"
#include "tktutor/views/BaseInput.h"
#include "tktutor/views/Figure.h"
#include "tktutor/views/LevelKX.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using TK::CBaseInput;
using TK::CFigure;
using TK::CLevelKX;

namespace {

// Each test sets up the view in a real window, has Shoot paint it and capture the screen, then
// counts pixels of known colours in chosen bands. The fixture owns the parent, the view and the
// error marks, and Count and Extent read the capture of the latest Shoot, so a change to the view
// shows only after another Shoot. Parts are told apart by colour alone, so the colours here must
// stay further apart than the tolerance of the counts.
const COLORREF kBackground = RGB(255, 255, 255);
const COLORREF kText = RGB(0, 0, 0);
const COLORREF kTyped = RGB(0, 0, 255);
const COLORREF kError = RGB(255, 0, 0);
const COLORREF kZone = RGB(0, 160, 0);
const COLORREF kZoneGrey = RGB(230, 230, 230);
const COLORREF kFrameGrey = RGB(26, 26, 26);
const int kWidth = 600, kHeight = 180;

// The view's parent: records the right clicks it is given.
class CParentWnd : public TK::CWnd {
public:
    bool Open()
    {
        // A static local registers the class once per process. Each test opens a new parent, and
        // Windows refuses a second class of the same name in one module.
        static const ATOM s_Class =
            TK::CWnd::RegisterClassW(GetModuleHandleW(nullptr), L"TastiroTypingViewTest");
        (void)s_Class;
        // A popup without a border, so client and window corners coincide. The extra 40 leaves a
        // margin of 20 on each side of a view placed at 20, 20.
        const int made = Create(0, L"TastiroTypingViewTest", L"Test", WS_POPUP | WS_VISIBLE, 40,
                                40, kWidth + 40, kHeight + 40, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        TKTest::PumpMessages();
        return made != 0;
    }
    void Draw(HDC dc) override
    {
        RECT client;
        GetClientRect(&client);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    }
    // Returning 1 reports the background as erased, as Draw fills the whole client area itself.
    int OnEraseBkgnd(HDC) override { return 1; }
    void OnRButtonDown(UINT flags, int x, int y) override
    {
        m_ptClick = {x, y};
        m_nFlags = flags;
    }
    ~CParentWnd() override { DestroyWindow(); }

    // A real click inside the client area cannot give -1, so these values mean that no click has
    // arrived.
    POINT m_ptClick = {-1, -1};
    UINT m_nFlags = 0;
};

// A picture of one colour, w x h, opaque.
TK::CImage Solid(int w, int h, COLORREF colour)
{
    // Builds the picture's record in memory and lets Serialize read it, so no file is needed. A 40
    // x 10 picture takes 8 bytes of header and 40 * 10 * 4 bytes of pixels, 1608 in all.
    std::string record;
    // Writes the low byte first, whatever the machine's own order: put(40, 2) appends 0x28, then
    // 0x00.
    auto put = [&record](unsigned long v, int bytes) {
        for (int i = 0; i < bytes; ++i, v >>= 8)
            record.push_back(static_cast<char>(v & 0xFF));
    };
    put(1, 4);
    // The height comes before the width in the record. Swapping them would go unnoticed with
    // square pictures but turn a 40 x 10 one on its side.
    put(static_cast<unsigned long>(h), 2);
    put(static_cast<unsigned long>(w), 2);
    for (int i = 0; i < w * h; ++i) {
        put(GetRValue(colour), 1);
        put(GetGValue(colour), 1);
        put(GetBValue(colour), 1);
        put(255, 1);
    }
    std::istringstream in(record);
    TK::CImage image;
    image.Serialize(in);
    return image;
}

// Makes a figure with one picture. The tests pass the result to CLevelKX::Add and do not delete it
// themselves; x and y count from the view's bottom left corner for a fixed figure.
CFigure* Figure(unsigned short kind, int w, int h, COLORREF colour, float x = 0, float y = 0)
{
    CFigure* figure = new CFigure;
    CFigure::SParam p;
    p.nKind = kind;
    p.fStartX = x;
    p.fStartY = y;
    figure->SetParam(p);
    figure->AddImage(Solid(w, h, colour));
    return figure;
}

// Gives each test a fresh parent and a view with the plain look, animation off and no character
// marked as mistyped.
class GuiTypingView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here ends SetUp and skips the test body, but TearDown still runs.
        // That is why m_pView starts as null, which delete accepts.
        ASSERT_TRUE(m_Parent.Open());
        m_pView = new CBaseInput;
        m_pView->SetLevel(new CLevelKX);
        // The last two numbers are width and height, not right and bottom: the view is 600 x 180
        // with its corner at 20, 20 in the parent.
        RECT rect = {20, 20, kWidth, kHeight};
        ASSERT_EQ(1, m_pView->Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE,
                                     rect, 303));
        // CreateGL below needs the rendering context that Create has made, so a missing one stops
        // the test here.
        ASSERT_NE(nullptr, m_pView->GetGLC().GetRC());
        m_pView->SetFlagAnimation(0);
        m_pView->SetSimpleColors(kBackground, kText, kTyped, kError);
        m_pView->SetNameFont(L"Courier New");
        m_pView->CreateGL();
        // One mark per lesson character and one spare, 27 for 26 letters. The view keeps the
        // pointer, so a test may change a mark later, but must not resize the vector while the
        // view uses it.
        m_Marks.assign(m_Lesson.size() + 1, 0);
        m_pView->SetpStatError(m_Marks.data());
    }
    // The view goes before the parent, because the fixture's members are destroyed after TearDown.
    // Destroying the parent window first would take the child window with it.
    void TearDown() override { delete m_pView; }

    // Paints and takes the screen.
    void Shoot()
    {
        // Invalidate only marks the view as needing paint; UpdateWindow then paints it before
        // returning. Without both, the capture could show the previous state.
        m_pView->Invalidate(FALSE);
        m_pView->UpdateWindow();
        ASSERT_TRUE(m_Screen.Take());
        GetWindowRect(m_pView->GetHandle(), &m_Area);
    }
    // Pixels of `colour` in the view's area given in view coordinates with
    // y upwards, as the view draws: x from left to right, y from bottom to top.
    int Count(COLORREF colour, int left, int bottom, int right, int top, int tolerance = 8) const
    {
        // Turns the upward y of the view into the downward y of the screen. With bottom 0 and top
        // 8 the rows run from 172 up to, but not including, 180 below the view's top edge.
        const RECT r = {m_Area.left + left, m_Area.top + kHeight - top, m_Area.left + right,
                        m_Area.top + kHeight - bottom};
        return m_Screen.Count(r, colour, tolerance);
    }
    int CountAll(COLORREF colour, int tolerance = 8) const
    {
        return Count(colour, 0, 0, kWidth, kHeight, tolerance);
    }
    // Leftmost and rightmost x of `colour` in the band, -1 for none.
    std::pair<int, int> Extent(COLORREF colour, int bottom, int top) const
    {
        // Tests one column of pixels at a time, so both results are columns that hold the colour,
        // and a single column gives the same number twice.
        int first = -1, last = -1;
        for (int x = 0; x < kWidth; ++x)
            if (Count(colour, x, bottom, x + 1, top)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        return {first, last};
    }

    CParentWnd m_Parent;
    CBaseInput* m_pView = nullptr;
    std::string m_Lesson = "abcdefghijklmnopqrstuvwxyz";
    std::vector<short> m_Marks;
    TKTest::CScreenshot m_Screen;
    RECT m_Area = {};
};

} // namespace

TEST_F(GuiTypingView, TypedCharactersRunLeftOfTheMiddleAndTheMistypedOneIsRed)
{
    // With 12 characters typed the newest has index 11, so index 10 is the second newest and its
    // place begins two steps left of the middle.
    m_Marks[10] = 1;
    m_pView->SetMainText(m_Lesson.c_str(), 12);
    Shoot();
    const int middle = kWidth / 2;
    // Rows 50 to 160. The clock lies above them and is also drawn in the text colour, so a higher
    // band would mix it into the extent of the untyped text.
    const int band[2] = {kHeight / 2 - 40, kHeight / 2 + 70};
    const auto typed = Extent(kTyped, band[0], band[1]);
    const auto untyped = Extent(kText, band[0], band[1]);
    const auto error = Extent(kError, band[0], band[1]);
    ASSERT_GE(typed.first, 0) << "typed characters are drawn";
    ASSERT_GE(untyped.first, 0) << "the untyped text is drawn";
    ASSERT_GE(error.first, 0) << "the mistyped character is drawn";
    EXPECT_LT(typed.second, middle);
    EXPECT_LT(error.second, middle);
    EXPECT_GE(untyped.first, middle - 1) << "the untyped text starts at the middle";
    EXPECT_GE(untyped.second, kWidth - 40) << "and runs to the right edge";
    // The second newest character, one step further left than the newest.
    const float step = m_pView->GetTextOut().Letters().GetWidthLetter() * 2.85f;
    // Half a step of slack allows for the blank space beside the glyph, yet still excludes the
    // neighbouring places, which are a whole step away.
    EXPECT_NEAR(middle - 2 * step, error.first, step / 2);
    EXPECT_GT(typed.second, error.second) << "the newest character is nearer the middle";
    // Underlined below the descenders, as wide as most of its place.
    const auto mark = Extent(kError, kHeight / 2 - 10 - 23, kHeight / 2 - 10 - 20);
    // The mark leaves a tenth of the step free at each end of its place, so marks under
    // neighbouring characters would not touch. The band is the three rows from 57 to 60.
    EXPECT_NEAR(middle - 2 * step + 0.1f * step, mark.first, 1.5f);
    EXPECT_NEAR(middle - 2 * step + 0.9f * step, mark.second, 1.5f);
    // The typed letters include g and j, so this also shows that their descenders end above the
    // rows of the mark.
    EXPECT_EQ(0, Count(kTyped, 0, kHeight / 2 - 10 - 23, kWidth, kHeight / 2 - 10 - 20))
        << "correct characters have no mark";

    // An index past the end shows the whole lesson typed, nothing after it.
    m_pView->SetMainText("abc", 7);
    // The index 7 is cut to the length 3: nothing is left to type and three letters remain visible
    // on the typed side.
    EXPECT_EQ(0u, m_pView->GetTextOut().GetLengthInputing());
    EXPECT_EQ(3u, m_pView->GetTextOut().Letters().GetVisibleCount());

    // Nothing typed: no strip at all, the text starts at the middle.
    m_pView->SetMainText(m_Lesson.c_str(), 0);
    Shoot();
    EXPECT_EQ(0, CountAll(kTyped));
    EXPECT_GE(Extent(kText, band[0], band[1]).first, middle - 1);
}

TEST_F(GuiTypingView, AFaceNamedBeforeTheWindowExistsIsMeasuredAsAfter)
{
    // The main window names the face before the skin makes the view's
    // window; the zone must not stay at the unmeasured unit of 1.
    CBaseInput early;
    // This view has no window or context yet, so the face has to be measured without them. The
    // fixture's view was given the same face after Create, and both units must be exactly equal.
    early.SetNameFont(L"Courier New");
    EXPECT_GT(early.GetZoneUnit(), 1.0f);
    EXPECT_EQ(m_pView->GetZoneUnit(), early.GetZoneUnit());
}

TEST_F(GuiTypingView, LetterZoneFramesTheNextCharacterWithTheHandsEdgeThick)
{
    // Spaces after the next character: nothing covers the zone's edges.
    const char* text = "abc        ";
    m_pView->SetMainText(text, 3);
    const int middle = kWidth / 2;
    // The zone's size follows the unit of the face. For a unit of 10 it would run from x 298 to
    // 353 and from y 65 to 160.
    const int cw = static_cast<int>(m_pView->GetZoneUnit());
    const int left = middle - 2, right = middle + static_cast<int>(5.3f * cw);
    const int bottom = kHeight / 2 - 25, top = kHeight / 2 + 7 * cw;
    m_pView->SetTypeLetterZone(CBaseInput::ZONE_GREY);
    Shoot();
    EXPECT_GT(Count(kZoneGrey, left - 2, bottom - 2, left + 3, top + 2, 2), 0) << "left edge";
    EXPECT_GT(Count(kZoneGrey, right - 2, bottom - 2, right + 3, top + 2, 2), 0) << "right edge";

    // Hand 1 thickens the right edge and hand 2 the left one; 0 and 3 both thicken the bottom.
    struct {
        int hand;
        int thick; // 0 left, 1 right, 2 bottom
    } cases[] = {{1, 1}, {2, 0}, {0, 2}, {3, 2}};
    for (const auto& c : cases) {
        m_pView->SetTypeLetterZone(CBaseInput::ZONE_HAND);
        m_pView->SetLetterZoneParam(kZone, c.hand);
        Shoot();
        // Zone-coloured pixels along each edge, its corners left out.
        const int edges[3] = {
            Count(kZone, left - 3, bottom + 4, left + 4, top - 4),
            Count(kZone, right - 3, bottom + 4, right + 4, top - 4),
            Count(kZone, left + 4, bottom - 3, right - 4, bottom + 4),
        };
        // Four pixels are cut from both ends of an edge, hence the 8, so that a thick neighbour
        // does not add to a thin edge at the corner. For a unit of 10 a side has length 87: thick
        // means at least 174 pixels, thin at most 89.
        const int lengths[3] = {top - bottom - 8, top - bottom - 8, right - left - 8};
        for (int e = 0; e < 3; ++e) {
            if (e == c.thick)
                EXPECT_GE(edges[e], 2 * lengths[e]) << "hand " << c.hand << " edge " << e;
            else
                EXPECT_LE(edges[e], lengths[e] + 2) << "hand " << c.hand << " edge " << e;
        }
    }

    m_pView->SetTypeLetterZone(CBaseInput::ZONE_NONE);
    Shoot();
    EXPECT_EQ(0, CountAll(kZone)) << "no zone";
    EXPECT_EQ(0, CountAll(kZoneGrey, 2));
}

TEST_F(GuiTypingView, PauseShowsItsLinesAndHidesTheLessonButNotTheClock)
{
    m_pView->SetMainText(m_Lesson.c_str(), 5);
    SYSTEMTIME t = {};
    t.wMinute = 7;
    t.wSecond = 5;
    m_pView->SetTime(t);
    // Minutes and seconds are padded to two digits.
    EXPECT_STREQ("07:05", m_pView->GetTextOut().GetClockText());
    m_pView->SetPauseText("Ready", "Press a key", "Section: One", "Lesson: Two");
    m_pView->SetFlagPause(1);
    Shoot();
    // Bands of the four lines (30-unit glyphs) and of the clock.
    const int lines[4] = {kHeight - 30, 30, kHeight / 2 + 25, kHeight / 2 - 25};
    // The lines share their grey with the frame, so the count starts 4 pixels inside it. It stops
    // 70 short of the right edge to stay clear of the clock.
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(Count(kFrameGrey, 4, lines[i] + 2, kWidth - 70, lines[i] + 18), 20)
            << "pause line " << i + 1;
    EXPECT_EQ(0, CountAll(kTyped)) << "no typed strip";
    EXPECT_EQ(0, CountAll(kZoneGrey, 2)) << "no letter zone";
    const int clock = Count(kText, kWidth - 62, kHeight - 20, kWidth - 2, kHeight - 2);
    EXPECT_GT(clock, 10) << "the clock stays";

    // An empty third line hides the middle block.
    m_pView->SetPauseText("Ready", "Press a key", "", "Lesson: Two");
    Shoot();
    // The fourth line has text but disappears too, since the third decides for both.
    EXPECT_EQ(0, Count(kFrameGrey, 4, lines[2] - 4, kWidth - 4, lines[2] + 20));
    EXPECT_EQ(0, Count(kFrameGrey, 4, lines[3] - 4, kWidth - 4, lines[3] + 20));
    EXPECT_GT(Count(kFrameGrey, 4, lines[0] + 2, kWidth - 70, lines[0] + 18), 20);

    // An empty first line hides the whole pause screen, the clock stays.
    m_pView->SetPauseText("", "Press a key", "Section: One", "Lesson: Two");
    Shoot();
    EXPECT_EQ(0, Count(kFrameGrey, 4, 4, kWidth - 70, kHeight - 4));
    // The time has not changed, so the clock must give exactly the same number of pixels as
    // before.
    EXPECT_EQ(clock, Count(kText, kWidth - 62, kHeight - 20, kWidth - 2, kHeight - 2));

    m_pView->SetFlagPause(0);
    Shoot();
    EXPECT_GT(CountAll(kTyped), 0) << "the lesson is back";
}

TEST_F(GuiTypingView, PlainLookHasAThinDarkFrameAndRightClicksGoToTheParent)
{
    m_pView->SetSimpleColors(RGB(250, 240, 200), kText, kTyped, kError);
    Shoot();
    EXPECT_GT(Count(RGB(250, 240, 200), 10, 10, 100, 40), 80 * 25);
    // The strip has 160 rows and more than 150 pixels are wanted, so a frame one pixel wide is
    // enough.
    EXPECT_GT(Count(kFrameGrey, 0, 10, 2, kHeight - 10), kHeight - 30) << "left edge";
    EXPECT_GT(Count(kFrameGrey, kWidth - 2, 10, kWidth, kHeight - 10), kHeight - 30);
    EXPECT_EQ(0, Count(kFrameGrey, 3, 3, 200, 40)) << "a thin frame only";

    // A right click reaches the parent at the same place.
    SendMessageW(m_pView->GetHandle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(33, 44));
    // The view sits at 20, 20, so its point 33, 44 is 53, 64 for the parent. SendMessageW returns
    // after the click is handled, so the values can be read at once.
    EXPECT_EQ(20 + 33, m_Parent.m_ptClick.x);
    EXPECT_EQ(20 + 44, m_Parent.m_ptClick.y);
    EXPECT_EQ(static_cast<UINT>(MK_RBUTTON), m_Parent.m_nFlags);
}

TEST_F(GuiTypingView, SkinColourStripOfEightPixelsSetsTheClockColour)
{
    TKTest::CTempDir dir;
    TKTest::BmpPicture strip;
    // The width of 8 is what makes a picture a colour strip. The checks below use the first pixel
    // for the clock and the third for the first pause line.
    strip.width = 8;
    strip.height = 1;
    strip.pixels = {RGB(0, 90, 200), RGB(1, 1, 1), RGB(120, 0, 120), RGB(2, 2, 2),
                    RGB(3, 3, 3),    RGB(4, 4, 4), RGB(5, 5, 5),     RGB(6, 6, 6)};
    ASSERT_TRUE(TKTest::WriteBmpFile(dir.File(L"303.bmp"), strip));
    ASSERT_TRUE(TKTest::WriteBmpFile(dir.File(L"wide.bmp"),
                                     TKTest::SolidPicture(4, 1, RGB(200, 100, 0))));
    TKTest::CMsgBoxRecorder boxes;
    // Loading places the element where its record says.
    m_pView->SetDest(RECT{20, 20, kWidth, kHeight});
    // A picture 4 pixels wide is turned down with 0, and the colours stay as they were.
    EXPECT_EQ(0, m_pView->LoadBitmapW(dir.File(L"wide.bmp").c_str(), 1));
    SYSTEMTIME t = {};
    t.wSecond = 42;
    m_pView->SetTime(t);
    Shoot();
    EXPECT_GT(Count(kText, kWidth - 62, kHeight - 20, kWidth - 2, kHeight - 2), 10)
        << "another picture leaves the clock black";

    EXPECT_EQ(1, m_pView->LoadBitmapW(dir.File(L"303.bmp").c_str(), 1));
    Shoot();
    EXPECT_EQ(0, Count(kText, kWidth - 62, kHeight - 20, kWidth - 2, kHeight - 2));
    EXPECT_GT(Count(RGB(0, 90, 200), kWidth - 62, kHeight - 20, kWidth - 2, kHeight - 2), 10)
        << "the clock in the strip's first colour";
    m_pView->SetPauseText("Ready", "Go", "", "");
    m_pView->SetFlagAnimation(1); // an empty scene: still the plain look
    m_pView->SetFlagPause(1);
    Shoot();
    EXPECT_GT(Count(RGB(120, 0, 120), 0, kHeight - 30, kWidth - 70, kHeight - 10), 10)
        << "the first pause line in the strip's third colour";
}

TEST_F(GuiTypingView, SceneFiguresStandWhereTheSceneFilePutsThem)
{
    // Speed figures 40, 30 and 20 wide; a fixed figure; a tiled ground.
    CLevelKX* scene = new CLevelKX;
    // The order of adding numbers the figures: these three become 0, 1 and 2 and are placed by
    // different rules, so their order matters.
    scene->Add(Figure(CFigure::KIND_PLACED, 40, 10, RGB(200, 0, 200)));
    scene->Add(Figure(CFigure::KIND_PLACED, 30, 10, RGB(0, 200, 200)));
    scene->Add(Figure(CFigure::KIND_PLACED, 20, 10, RGB(200, 200, 0)));
    scene->Add(Figure(CFigure::KIND_FIXED, 16, 16, RGB(90, 60, 30), 50, 120));
    CFigure* ground = Figure(CFigure::KIND_TILED, 32, 8, RGB(0, 120, 0));
    // Reading the parameters back first keeps the kind set by Figure while the limit alone
    // changes.
    CFigure::SParam p = ground->GetParam();
    p.nTileLimit = 5;
    ground->SetParam(p);
    scene->Add(ground);
    std::vector<TK::CRGBA> sky(8, TK::CRGBA(210, 230, 250));
    scene->SetBackground(sky.data(), 8);
    // Through the file, as the program gets it.
    TKTest::CTempDir dir;
    const std::wstring path = dir.File(L"test.wrd");
    ASSERT_EQ(1, scene->Save(path.c_str()));
    // Emptying the scene before loading makes sure that what is drawn below came from the file.
    scene->Clear();
    ASSERT_EQ(1, scene->Load(path.c_str()));
    m_pView->SetLevel(scene);
    m_pView->SetFlagAnimation(1);
    m_pView->SetTypeLetterZone(CBaseInput::ZONE_NONE);
    m_pView->SetTotalSpeed(2);
    m_pView->SetTotalSpeedLetter(2);
    m_pView->AddSpeedLetter();
    Shoot();

    EXPECT_GT(Count(RGB(210, 230, 250), 0, 100, 40, 110), 40 * 9) << "the scene's sky";
    EXPECT_EQ(16 * 16, Count(RGB(90, 60, 30), 50, 120, 66, 136)) << "the fixed figure";
    // Five tiles cover 160 of the 600 columns, so the limit ends the row, not the view's edge. A
    // sixth tile would add 256 pixels.
    EXPECT_EQ(5 * 32 * 8, Count(RGB(0, 120, 0), 0, 0, kWidth, 8)) << "five tiles";
    const int w = kWidth / 2, h = kHeight / 2;
    EXPECT_EQ(40 * 10, Count(RGB(200, 0, 200), w - 40, h, w, h + 10)) << "figure 0";
    // Between the left edge and figure 0 there remain 300 - 40 - 30 = 230 columns of free way.
    // Half of it is 115, so figure 1 covers x 115 to 145.
    const int x1 = (w - 40 - 30) / 2;
    EXPECT_EQ(30 * 10, Count(RGB(0, 200, 200), x1, h, x1 + 30, h + 10)) << "figure 1";
    // 90 / 2 - 20 gives 25, so figure 2 covers rows 25 to 35, just left of the middle. None of the
    // three overlap, which the exact counts depend on.
    const int y2 = h / 2 - 20;
    EXPECT_EQ(20 * 10, Count(RGB(200, 200, 0), w - 20, y2, w, y2 + 10)) << "figure 2";

    // Paused: the speed figures go, the decoration stays.
    m_pView->SetFlagPause(1);
    Shoot();
    EXPECT_EQ(0, CountAll(RGB(200, 0, 200)));
    EXPECT_EQ(0, CountAll(RGB(0, 200, 200)));
    EXPECT_EQ(16 * 16, Count(RGB(90, 60, 30), 50, 120, 66, 136));

    // Without animation, the plain look.
    m_pView->SetFlagAnimation(0);
    // The scene still belongs to the view but is not drawn while animation is off.
    Shoot();
    EXPECT_EQ(0, CountAll(RGB(210, 230, 250)));
    EXPECT_EQ(0, CountAll(RGB(90, 60, 30)));
}

TEST_F(GuiTypingView, DamagedSceneLeavesThePlainBackground)
{
    TKTest::CTempDir dir;
    const std::wstring path = dir.File(L"cut.wrd");
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    ASSERT_TRUE(TKTest::WriteFileBytes(path, std::string("\x01\x00\x00\x00\x05\x00\x01", 7)));
    TKTest::CMsgBoxRecorder boxes;
    CLevelKX* scene = new CLevelKX;
    EXPECT_EQ(0, scene->Load(path.c_str()));
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"Damaged file: *.wrd", boxes.Calls()[0].text);
    // The scene is handed over although Load failed, and animation is on, so the view itself has
    // to fall back to the plain look.
    m_pView->SetLevel(scene);
    m_pView->SetFlagAnimation(1);
    m_pView->SetSimpleColors(RGB(250, 240, 200), kText, kTyped, kError);
    m_pView->SetMainText(m_Lesson.c_str(), 4);
    Shoot();
    EXPECT_GT(Count(RGB(250, 240, 200), 10, 10, 100, 40), 80 * 25);
    EXPECT_GT(Count(kFrameGrey, 0, 10, 2, kHeight - 10), kHeight - 30);
}

TEST_F(GuiTypingView, TheScenesTexturesAreMadeOnceAndGoWithTheView)
{
    // Views of one face share their glyphs, and so their textures: what one
    // view made must not pile up or stay behind in the other's context.
    CLevelKX* scene = new CLevelKX;
    for (COLORREF colour : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)})
        scene->Add(Figure(0, 8, 8, colour));
    m_pView->SetLevel(scene);
    CBaseInput other;
    other.SetNameFont(L"Courier New");
    RECT rect = {20, 150, 100, 40};
    ASSERT_EQ(1, other.Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), 0, rect, 304));
    const auto textures = [&] {
        // GL counts in the current context, and calls on the first view may have changed it. Using
        // the other view's context also lets the count work after the first view is deleted.
        other.GetGLC().MakeCurrentDC(nullptr);
        return TKTest::LiveTextures();
    };
    ASSERT_EQ(3, textures()) << "one per picture, seen from the other view";
    m_pView->CreateGL();
    // A second CreateGL that left the old textures alive would give 6.
    EXPECT_EQ(3, textures()) << "made again, not beside the old ones";
    m_pView->SetLevel(new CLevelKX);
    EXPECT_EQ(0, textures()) << "the scene replaced";
    m_pView->SetLevel(scene = new CLevelKX);
    scene->Add(Figure(0, 8, 8, RGB(255, 0, 0)));
    // The figure joined after SetLevel, so InitLevel has to make its texture.
    m_pView->InitLevel();
    ASSERT_EQ(1, textures());
    delete m_pView;
    // Set to null so that the delete in TearDown does nothing.
    m_pView = nullptr;
    EXPECT_EQ(0, textures()) << "the view gone";
}
