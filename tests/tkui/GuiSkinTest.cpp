// Skinned elements on real windows: the placement rules (anchored,
// stretched, between neighbours, size from the bitmap), resizing, links,
// shapes and the pictures they draw.
#include "tests/support/BmpFile.h"
#include "tests/support/GuiTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/tkui/TestWindows.h"

#include "tkui/Skin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using TK::CRect;
using TK::CSize;
using TK::CSkin;
using TKTest::CTestPicture;
using TKTest::PlacedRect;

namespace {

// A picture of `bands` vertical stripes of equal width, one colour each.
TKTest::BmpPicture Bands(int width, int height, std::initializer_list<COLORREF> colours)
{
    // The black fill is only a start: the loop below overwrites every pixel.
    TKTest::BmpPicture picture = TKTest::SolidPicture(width, height, 0);
    const int bands = static_cast<int>(colours.size());
    // The stripe index is x * bands / width in integers. With five bands over 150 pixels, x = 29
    // gives 145 / 150 = 0, x = 30 gives 1 and x = 149 gives 4; since x stays below width, the
    // index stays below the number of bands. All rows are alike, so their order in the file
    // doesn't matter.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.pixels[static_cast<size_t>(y) * width + x] = colours.begin()[x * bands / width];
    return picture;
}

// Gives each test its own parent window and folder. The parent's client area is 400 x 300 and
// starts at (50, 50) of the screen, and the expected numbers in the tests are derived from these
// values.
class GuiSkin : public testing::Test {
protected:
    // A fatal failure in SetUp makes the framework skip the test body, so tests can rely on the
    // parent window.
    void SetUp() override { ASSERT_TRUE(m_Parent.Open(50, 50, 400, 300)); }

    // A bitmap file of that size in the test folder.
    std::wstring Bitmap(int width, int height, COLORREF colour = RGB(200, 40, 40))
    {
        // The name comes from the size alone: a second bitmap of the same size replaces the first
        // one, even in another colour.
        const std::wstring path =
            m_Folder.File(std::to_wstring(width) + L"x" + std::to_wstring(height) + L".bmp");
        TKTest::WriteBmpFile(path, TKTest::SolidPicture(width, height, colour));
        return path;
    }
    // A test picture element placed the way a skinned window places it.
    std::unique_ptr<CTestPicture> Place(DWORD style, CRect record, const std::wstring& bitmap,
                                        DWORD pictures = 1, unsigned short id = 1)
    {
        // The order matters: SetParam stores the rectangle that Create is given, and the bitmap is
        // loaded last, onto an existing window, where a style that takes its size from the bitmap
        // can still change the placement.
        auto skin = std::make_unique<CTestPicture>();
        skin->SetParam(nullptr, record, style, nullptr);
        skin->SetID(id);
        // The checks here are EXPECT because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_EQ(1, skin->Create(GetModuleHandleW(nullptr), m_Parent.GetHandle(), WS_VISIBLE,
                                  skin->DestRect(), id));
        EXPECT_EQ(1, skin->LoadBitmapW(bitmap.c_str(), pictures));
        return skin;
    }

    // Elements made by Place are locals of a test body and so are destroyed before these members:
    // the parent window and the folder outlive them.
    TKTest::CPlainWnd m_Parent;
    TKTest::CTempDir m_Folder;
};

} // namespace

// Runs each rule twice: once at creation and once after a change of the parent's size. In the
// styles, the lowest hex digit rules x and width and the next one y and height: 1 is fixed, 2
// measures from the far edge, 3 stretches. The bit 0x2000 takes the size from the bitmap.
TEST_F(GuiSkin, PlacementRulesAndResizing)
{
    // Anchored to the right, the x field is the distance from the parent's right edge: 400 - 30 =
    // 370. When stretched, the width field is the right margin: 400 - 10 - 15 = 375, and 50 more
    // pixels of parent make it 425. Downwards the same rule gives 300 - 10 - 20 = 270.
    struct {
        const char* name;
        DWORD style;
        CRect record; // the fields as stored: x, y, width, height
        int bitmapWidth, bitmapHeight;
        DWORD pictures;
        CRect placed; // x, y, width, height in the 400 x 300 parent
        CSize delta;
        CRect resized;
    } const cases[] = {
        {"fixed", 0x11, {10, 20, 50, 40}, 8, 8, 1, {10, 20, 50, 40}, {50, 30}, {10, 20, 50, 40}},
        {"anchored right", 0x12, {30, 10, 20, 40}, 8, 8, 1, {370, 10, 20, 40}, {50, 0},
         {420, 10, 20, 40}},
        {"anchored bottom", 0x21, {10, 30, 20, 20}, 8, 8, 1, {10, 270, 20, 20}, {0, 25},
         {10, 295, 20, 20}},
        {"anchored to the corner", 0x22, {40, 40, 16, 16}, 8, 8, 1, {360, 260, 16, 16},
         {10, -10}, {370, 250, 16, 16}},
        {"stretched", 0x13, {10, 10, 15, 40}, 8, 8, 1, {10, 10, 375, 40}, {50, 0},
         {10, 10, 425, 40}},
        {"stretched down", 0x31, {10, 10, 50, 20}, 8, 8, 1, {10, 10, 50, 270}, {0, -30},
         {10, 10, 50, 240}},
        {"size from a five-picture bitmap", 0x2011, {5, 5, 1, 1}, 150, 30, 5, {5, 5, 30, 30},
         {20, 20}, {5, 5, 30, 30}},
        {"size from the bitmap, anchored right", 0x2012, {40, 5, 1, 1}, 32, 16, 1,
         {360, 5, 32, 16}, {-20, 0}, {340, 5, 32, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto skin = Place(c.style, c.record, Bitmap(c.bitmapWidth, c.bitmapHeight), c.pictures);
        // The element's own rectangle and the place of its real window are checked separately,
        // since one could change without the other.
        EXPECT_EQ(c.placed, skin->DestRect());
        EXPECT_EQ(c.placed, PlacedRect(*skin));

        CRect out;
        // Resize takes the change in the parent's size, not the new size. The parent window itself
        // keeps its size here; only the element is told.
        skin->Resize(c.delta, out, 0);
        const CRect& r = c.resized;
        EXPECT_EQ(c.resized, skin->DestRect());
        EXPECT_EQ(c.resized, PlacedRect(*skin));
        // The out parameter receives edges, while DestRect holds x, y, width and height: (10, 10,
        // 425, 40) comes back as (10, 10, 435, 50).
        EXPECT_EQ(CRect(r.left, r.top, r.left + r.right, r.top + r.bottom), out);
    }
}

TEST_F(GuiSkin, StretchedElementsTakeTheirFullRectangleAsShape)
{
    // The bitmap is only 8 x 8, so a shape taken from its pixels alone would be far too small for
    // the stretched window.
    auto skin = Place(0x13, CRect(10, 10, 15, 40), Bitmap(8, 8));
    CRect out;
    skin->Resize(CSize(50, 0), out, 0);
    RECT box;
    // GetRgnBox returns ERROR when there is no valid region. The region is in the element's own
    // coordinates, so its box starts at (0, 0).
    ASSERT_NE(ERROR, GetRgnBox(skin->DestRgn(), &box));
    EXPECT_EQ(CRect(0, 0, 425, 40), CRect(box));
}

TEST_F(GuiSkin, ElementBetweenNeighboursFollowsThem)
{
    const std::wstring bitmap = Bitmap(8, 8);
    // The left neighbour ends at 0 + 100 = 100 and the right one starts at 400 - 100 = 300, which
    // leaves a gap of 200 for the element between them.
    auto left = Place(0x11, CRect(0, 50, 100, 20), bitmap, 1, 10);
    auto right = Place(0x12, CRect(100, 50, 40, 20), bitmap, 1, 11); // x = 300
    // The x and width fields name the neighbours until it is placed.
    auto between = Place(0x15, CRect(10, 50, 11, 20), bitmap, 1, 12);
    // Without links the call returns 0 and leaves the rectangle alone, so the identifiers 10 and
    // 11 are still in the x and width fields.
    EXPECT_EQ(0, between->MoveByAssociation(1)) << "no links yet";
    EXPECT_EQ(CRect(10, 50, 11, 20), between->DestRect());

    // The arguments are the left, top, right and bottom neighbours.
    between->SetAssociation(left.get(), nullptr, right.get(), nullptr);
    // The link back is what lets the right neighbour pass its own movement on to the element
    // between.
    right->SetAssociation(between.get(), nullptr, nullptr, nullptr);
    // The result tells which direction was placed: 0x1 for horizontal here, 0x10 for vertical in
    // the next test.
    EXPECT_EQ(0x1, between->MoveByAssociation(1));
    EXPECT_EQ(CRect(100, 50, 200, 20), between->DestRect());
    EXPECT_EQ(CRect(100, 50, 200, 20), PlacedRect(*between));

    // The right neighbour moves 20 to the right and tells its links.
    CRect out;
    // The last argument 1 makes Resize update the linked elements too. The right neighbour goes
    // from 300 to 320, so the gap grows to 320 - 100 = 220.
    right->Resize(CSize(20, 0), out, 1);
    EXPECT_EQ(320, right->DestRect().left);
    EXPECT_EQ(CRect(100, 50, 220, 20), between->DestRect());
    EXPECT_EQ(CRect(100, 50, 220, 20), PlacedRect(*between));
    RECT box;
    // The shape has to follow the new width as well, or the added 20 pixels would lie outside it.
    GetRgnBox(between->DestRgn(), &box);
    EXPECT_EQ(CRect(0, 0, 220, 20), CRect(box));

    // Resizing the window leaves the horizontal placement to the links.
    between->Resize(CSize(60, 0), out, 0);
    EXPECT_EQ(CRect(100, 50, 220, 20), between->DestRect());
}

TEST_F(GuiSkin, ElementBetweenTopAndBottomNeighbours)
{
    const std::wstring bitmap = Bitmap(8, 8);
    auto top = Place(0x11, CRect(10, 0, 50, 30), bitmap, 1, 1);
    auto bottom = Place(0x11, CRect(10, 200, 50, 30), bitmap, 1, 2);
    // The vertical digit 5 makes the y and height fields name the neighbours 1 and 2, just as x
    // and width do in the horizontal case.
    auto between = Place(0x51, CRect(10, 1, 50, 2), bitmap, 1, 3);
    between->SetAssociation(nullptr, top.get(), nullptr, nullptr);
    // One link out of two is not enough: nothing moves and the identifiers stay in their fields.
    EXPECT_EQ(0, between->MoveByAssociation(1)) << "the bottom link is missing";
    EXPECT_EQ(CRect(10, 1, 50, 2), between->DestRect());
    // The null arguments keep the top link set before. With both present, y is 0 + 30 = 30 and the
    // height is 200 - 30 = 170.
    between->SetAssociation(nullptr, nullptr, nullptr, bottom.get());
    EXPECT_EQ(0x10, between->MoveByAssociation(1));
    EXPECT_EQ(CRect(10, 30, 50, 170), PlacedRect(*between));
}

TEST_F(GuiSkin, SetAssociationChangesOnlyTheLinksGiven)
{
    // Links are plain pointers to other elements, so windowless elements are enough to check them.
    // A null argument means "keep", which is why only the top link changes from b to t.
    CSkin a, b, c, d, t, skin;
    skin.SetAssociation(&a, &b, &c, &d);
    skin.SetAssociation(nullptr, &t, nullptr, nullptr);
    EXPECT_EQ(&a, skin.GetAssociation(CSkin::ASSOC_LEFT));
    EXPECT_EQ(&t, skin.GetAssociation(CSkin::ASSOC_TOP));
    EXPECT_EQ(&c, skin.GetAssociation(CSkin::ASSOC_RIGHT));
    EXPECT_EQ(&d, skin.GetAssociation(CSkin::ASSOC_BOTTOM));
}

TEST_F(GuiSkin, DrawBitmapShowsTheChosenPicture)
{
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                RGB(255, 255, 0), RGB(0, 255, 255)};
    const std::wstring path = m_Folder.File(L"button.bmp");
    ASSERT_TRUE(TKTest::WriteBmpFile(
        path, Bands(150, 30, {colours[0], colours[1], colours[2], colours[3], colours[4]})));
    // The width of one picture is 150 / 5 = 30, so each stripe fills the whole element when it is
    // chosen.
    auto skin = Place(0x2011, CRect(40, 30, 1, 1), path, 5);
    ASSERT_EQ(CRect(40, 30, 30, 30), PlacedRect(*skin));
    // Pictures count from 0 at the left. Going 2, 4, 0 makes every pass change what is on the
    // screen, so a missed repaint shows up.
    for (DWORD picture : {2u, 4u, 0u}) {
        skin->m_nPicture = picture;
        skin->Invalidate(FALSE);
        // UpdateWindow has the pending paint handled at once, without a message loop, so the
        // screenshot that follows shows the new picture.
        skin->UpdateWindow();
        TKTest::CScreenshot screen;
        ASSERT_TRUE(screen.Take());
        // The element lies at (40, 30) of the parent's client area (90, 80).
        EXPECT_EQ(30 * 30, screen.Count(RECT{90, 80, 120, 110}, colours[picture], 2))
            << "picture " << picture;
    }
}

TEST_F(GuiSkin, ElementWithoutWindowTakesTheParentLessItsMargins)
{
    CSkin plain;
    // For this element the four fields are margins: the width is 400 - 10 - 30 = 360 and the
    // height 300 - 20 - 40 = 240.
    plain.SetParam(nullptr, CRect(10, 20, 30, 40), CSkin::STYLE_DEFAULT, nullptr);
    // A copy is passed to Create, so the checks can tell that the result is written both to the
    // argument and to the element.
    RECT rect = plain.DestRect();
    EXPECT_EQ(1, plain.Create(nullptr, m_Parent.GetHandle(), 0, rect, 0));
    EXPECT_EQ(CRect(10, 20, 360, 240), plain.DestRect());
    EXPECT_EQ(CRect(10, 20, 360, 240), CRect(rect));
    RECT box;
    ASSERT_NE(ERROR, GetRgnBox(plain.DestRgn(), &box));
    EXPECT_EQ(CRect(0, 0, 360, 240), CRect(box));

    // Neighbour identifiers are kept for the links.
    CSkin between;
    // The horizontal digit 5 keeps 7 and 8 as identifiers; only the height is worked out, again
    // 300 - 20 - 40 = 240.
    between.SetParam(nullptr, CRect(7, 20, 8, 40), 0x15, nullptr);
    RECT fields = between.DestRect();
    between.Create(nullptr, m_Parent.GetHandle(), 0, fields, 0);
    EXPECT_EQ(CRect(7, 20, 8, 240), between.DestRect());

    EXPECT_EQ(1, plain.LoadBitmapW(Bitmap(8, 8).c_str(), 1));
    EXPECT_EQ(CRect(10, 20, 360, 240), plain.DestRect()) << "no window, no placement";
    // A picture count of 0 is refused even though the file is good, and a missing file is reported
    // by the same result 0.
    EXPECT_EQ(0, plain.LoadBitmapW(Bitmap(8, 8).c_str(), 0));
    EXPECT_EQ(0, plain.LoadBitmapW(m_Folder.File(L"missing.bmp").c_str(), 1));
    EXPECT_EQ(0, plain.Hit(TK::CPoint(100, 100), 0)) << "no window to hit";
}

TEST_F(GuiSkin, HitAndExcludeWorkInScreenCoordinates)
{
    auto skin = Place(0x11, CRect(10, 10, 100, 50), Bitmap(8, 8));
    // The parent's client area starts at (50, 50) of the screen.
    EXPECT_EQ(1, skin->Hit(TK::CPoint(60, 60), 0));
    // On the screen the element covers x from 60 to 159 and y from 60 to 109. The right and bottom
    // edges are exclusive, so (159, 109) is the last pixel and x = 160 misses.
    EXPECT_EQ(1, skin->Hit(TK::CPoint(159, 109), 0));
    EXPECT_EQ(0, skin->Hit(TK::CPoint(160, 60), 0));
    // With 1 as second argument the point is relative to the element, whose last pixel is (99,
    // 49).
    EXPECT_EQ(1, skin->Hit(TK::CPoint(99, 49), 1)) << "a point of its client area";
    EXPECT_EQ(0, skin->Hit(TK::CPoint(100, 10), 1));

    skin->ResetRgnForTest();
    // The excluded area starts at (110, 60) of the screen, which is (50, 0) of the element, so the
    // right half goes and the left half stays.
    skin->ExcludeRgn(CRect(110, 60, 200, 200));
    EXPECT_TRUE(PtInRegion(skin->DestRgn(), 25, 25));
    EXPECT_FALSE(PtInRegion(skin->DestRgn(), 75, 25));
}

TEST_F(GuiSkin, ReviseSizeKeepsTheRightEdgeWithinTheLimits)
{
    auto skin = Place(0x11, CRect(100, 10, 20, 20), Bitmap(8, 8)); // right edge 120
    // The first pair holds the lower limit of the right edge, 50. The second holds a distance from
    // the parent's right edge, so the upper limit is 400 - 60 = 340.
    skin->MinMaxRect() = CRect(50, 7, 60, 9);
    struct {
        int proposedRight;
        int revised;
        int deltaX;
        TK::CPoint cursor; // client coordinates of the parent
    } const cases[] = {
        {30, 1, 50 - 120, {50, 7}},
        {380, 1, 340 - 120, {340, 9}},
        {200, 0, 5, {1, 2}},
    };
    for (const auto& c : cases) {
        // The starting values are unlike any revised result, so the case within the limits can
        // show that both are left alone. The vertical delta of 6 must survive in every case.
        TK::CPoint delta(5, 6), cursor(1, 2);
        // A right edge of 30 is raised to 50, giving a delta of 50 - 120 = -70; 380 is lowered to
        // 340, giving 220. The call returns 1 only when it had to revise.
        EXPECT_EQ(c.revised, skin->ReviseSize(CRect(0, 0, c.proposedRight, 20), delta, cursor))
            << c.proposedRight;
        EXPECT_EQ(c.deltaX, delta.x) << c.proposedRight;
        EXPECT_EQ(6, delta.y);
        // A revised cursor comes back in screen coordinates, hence the parent's offset of 50. An
        // untouched one is still the (1, 2) passed in.
        const TK::CPoint screen = c.revised ? c.cursor + CSize(50, 50) : c.cursor;
        EXPECT_EQ(screen, cursor) << c.proposedRight;
    }
}

// Needs no fixture: these elements never get a window, so only their stored fields are tested.
TEST(SkinElement, NewElementDefaultsAndNames)
{
    CSkin skin;
    EXPECT_EQ(0, skin.GetID());
    EXPECT_EQ(CRect(), skin.DestRect());
    EXPECT_EQ(CRect(0, 0, 99, 99), skin.MinMaxRect());
    // The argument of GetStyle is a mask: all bits give the whole style, STYLE_CLASS only the
    // class part.
    EXPECT_EQ(0x1111411u, skin.GetStyle(0xFFFFFFFF));
    EXPECT_EQ(CSkin::CLASS_PLAIN, skin.GetStyle(CSkin::STYLE_CLASS));
    // The shape doesn't exist until the element is placed, so code that uses it must expect null
    // before that.
    EXPECT_EQ(nullptr, skin.DestRgn());
    for (int i = 0; i < CSkin::ASSOC_COUNT; ++i)
        EXPECT_EQ(nullptr, skin.GetAssociation(i));
    EXPECT_EQ(nullptr, skin.GetTabCtrl());
    EXPECT_EQ(0u, skin.GetActiveTab());
    EXPECT_EQ(nullptr, skin.GetChildSkin(2003));

    // The name of an element is its identifier in decimal: SetName parses it and GetName writes it
    // back.
    skin.SetName(L"304");
    EXPECT_EQ(304, skin.GetID());
    wchar_t name[8] = {};
    skin.GetName(name);
    EXPECT_STREQ(L"304", name);

    // A record applied to an element changes only its record fields.
    CSkin record, other;
    record.SetParam(L"120", CRect(1, 2, 3, 4), 0x2000012, nullptr);
    record.MinMaxRect() = CRect(5, 6, 7, 8);
    record.SetAssociation(&other, nullptr, nullptr, nullptr);
    // Assignment carries over identifier, rectangle, limits, style and links. The links are copied
    // as pointers, so both elements then refer to the same neighbour.
    skin = record;
    EXPECT_EQ(120, skin.GetID());
    EXPECT_EQ(CRect(1, 2, 3, 4), skin.DestRect());
    EXPECT_EQ(CRect(5, 6, 7, 8), skin.MinMaxRect());
    EXPECT_EQ(0x2000012u, skin.GetStyle(0xFFFFFFFF));
    EXPECT_EQ(&other, skin.GetAssociation(CSkin::ASSOC_LEFT));
}
