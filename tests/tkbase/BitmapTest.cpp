/*
 * Checks bitmap loading, drawing, the making of window regions from pictures, and the import of
 * pixels as colour lists. Test pictures are built in memory with the bottom row first, written to
 * a temporary BMP file and loaded back through the toolkit, so a test covers the file reader as
 * well as the function it names. Regions are compared with a union of expected rectangles given in
 * screen order, top row first. CreateRegion takes over the bitmap it is given and deletes it,
 * while the other tests delete their own handles.
 */
#include "tests/support/BmpFile.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "tkbase/Bitmap.h"
#include "tkbase/Dib.h"
#include "tkbase/ListRGBA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TKTest::BmpPicture;

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kTolerance = RGB(16, 16, 16);

class BitmapTest : public testing::Test {
protected:
    // Returns the path even when writing fails. EXPECT_TRUE records the failure and lets the test
    // go on, since ASSERT cannot be used in a function that returns a value.
    std::wstring Write(const BmpPicture& picture, const wchar_t* name = L"picture.bmp")
    {
        const std::wstring path = m_Dir.File(name);
        EXPECT_TRUE(TKTest::WriteBmpFile(path, picture));
        return path;
    }
    // Without a name of its own each picture goes to picture.bmp, replacing the one before. The
    // caller owns the returned handle unless it passes it on to CreateRegion.
    HBITMAP Load(const BmpPicture& picture) { return TK::GetBITMAPW(Write(picture).c_str()); }

    TKTest::CTempDir m_Dir;
};

// A picture given top row first as text: '.' magenta, anything else grey.
BmpPicture Drawing(const std::vector<std::string>& rows)
{
    BmpPicture picture;
    picture.width = static_cast<int>(rows[0].size());
    picture.height = static_cast<int>(rows.size());
    // Walks the rows from last to first because a BMP with a positive height stores its bottom row
    // first. For {"ab", "cd"} the pixels are pushed in the order c, d, a, b. All rows must be as
    // long as rows[0].
    for (size_t y = rows.size(); y-- > 0;)
        for (char c : rows[y])
            picture.pixels.push_back(c == '.' ? kMagenta : RGB(90, 90, 90));
    return picture;
}

// Builds the union of the rectangles and compares the areas, so the order and the splitting of the
// rectangles do not matter. Right and bottom edges are exclusive, as usual in GDI. The region
// passed in stays with the caller.
bool SameRegion(HRGN region, std::initializer_list<RECT> rects)
{
    HRGN expected = CreateRectRgn(0, 0, 0, 0);
    for (const RECT& r : rects) {
        HRGN part = CreateRectRgnIndirect(&r);
        CombineRgn(expected, expected, part, RGN_OR);
        DeleteObject(part);
    }
    bool same = EqualRgn(region, expected) != 0;
    DeleteObject(expected);
    return same;
}

} // namespace

TEST_F(BitmapTest, LoadsBmpFilesAsDibSections)
{
    const std::wstring path = Write(TKTest::SolidPicture(5, 3, RGB(1, 2, 3)));
    HBITMAP wide = TK::GetBITMAPW(path.c_str());
    ASSERT_NE(nullptr, wide);
    DIBSECTION section = {};
    // GetObjectW fills a whole DIBSECTION only for a DIB section. For a device-dependent bitmap it
    // returns the smaller size of BITMAP, so this comparison tells the two kinds apart.
    ASSERT_EQ(static_cast<int>(sizeof(section)), GetObjectW(wide, sizeof(section), &section));
    EXPECT_EQ(5, section.dsBm.bmWidth);
    EXPECT_EQ(3, section.dsBm.bmHeight);
    EXPECT_NE(nullptr, section.dsBm.bmBits);
    DeleteObject(wide);

    HBITMAP narrow = TK::GetBITMAPA(TKTest::Narrow(path).c_str());
    ASSERT_NE(nullptr, narrow);
    DeleteObject(narrow);

    EXPECT_EQ(nullptr, TK::GetBITMAPW(m_Dir.File(L"missing.bmp").c_str()));
    EXPECT_EQ(nullptr, TK::GetBITMAPW(nullptr));
    EXPECT_EQ(nullptr, TK::GetBITMAPA(nullptr));
}

TEST_F(BitmapTest, DrawBitmapCopiesFromTheSourceOffset)
{
    BmpPicture picture = Drawing({"ab", "cd"});
    // Drawing supplied just the 2 x 2 size; its two colours are replaced by four different ones so
    // that each pixel shows where it went. On screen the top row is 1, 2 and the bottom row 3, 4.
    picture.pixels = {RGB(3, 0, 0), RGB(4, 0, 0), RGB(1, 0, 0), RGB(2, 0, 0)}; // bottom row first
    HBITMAP bitmap = Load(picture);
    ASSERT_NE(nullptr, bitmap);

    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen and not from dc: a new memory DC holds a monochrome bitmap, and a
    // bitmap compatible with that would lose the colours.
    HBITMAP target = CreateCompatibleBitmap(screen, 8, 8);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, target);
    PatBlt(dc, 0, 0, 8, 8, BLACKNESS);

    TK::DrawBitmap(dc, bitmap, 2, 3, 0, 0);
    EXPECT_EQ(RGB(1, 0, 0), GetPixel(dc, 2, 3));
    EXPECT_EQ(RGB(2, 0, 0), GetPixel(dc, 3, 3));
    EXPECT_EQ(RGB(3, 0, 0), GetPixel(dc, 2, 4));
    EXPECT_EQ(RGB(4, 0, 0), GetPixel(dc, 3, 4));
    // One pixel right of the 2 x 2 picture drawn at (2, 3): still black, so nothing was drawn
    // beyond its width.
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, 4, 3));

    // From offset (1, 0): the right column comes to x = 0.
    TK::DrawBitmap(dc, bitmap, 0, 0, 1, 0);
    EXPECT_EQ(RGB(2, 0, 0), GetPixel(dc, 0, 0));
    EXPECT_EQ(RGB(4, 0, 0), GetPixel(dc, 0, 1));

    // The target must be out of the DC before it is deleted, as GDI does not delete a bitmap that
    // is still selected.
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

// Each row of text becomes runs of opaque pixels. In "x.x.xx" they are columns 0, 2 and 4 to 5,
// giving the rectangles {0,0,1,1}, {2,0,3,1} and {4,0,6,1}; the all-magenta row below adds
// nothing.
TEST_F(BitmapTest, RegionLeavesOutTheTransparentColour)
{
    struct {
        const char* name;
        std::vector<std::string> rows;
        std::initializer_list<RECT> expected;
    } const cases[] = {
        {"opaque", {"xxxx", "xxxx", "xxxx"}, {{0, 0, 4, 3}}},
        {"top row", {"..xx", "xxxx", "xxxx"}, {{2, 0, 4, 1}, {0, 1, 4, 3}}},
        {"hole", {"....", ".xx.", ".x..", "...."}, {{1, 1, 3, 2}, {1, 2, 2, 3}}},
        {"runs", {"x.x.xx", "......"}, {{0, 0, 1, 1}, {2, 0, 3, 1}, {4, 0, 6, 1}}},
    };
    for (const auto& c : cases) {
        HBITMAP bitmap = Load(Drawing(c.rows));
        ASSERT_NE(nullptr, bitmap) << c.name;
        HRGN region = TK::CreateRegion(bitmap, kMagenta, kTolerance);
        ASSERT_NE(nullptr, region) << c.name;
        EXPECT_TRUE(SameRegion(region, c.expected)) << c.name;
        DeleteObject(region);
        // The bitmap is gone, whatever the result.
        EXPECT_EQ(0u, GetObjectType(bitmap)) << c.name;
    }
}

// One drawing in five forms must give one and the same region, so neither the pixel depth, the row
// order nor the kind of bitmap may affect the result.
TEST_F(BitmapTest, RegionIsTheSameForEveryKindOfBitmap)
{
    const BmpPicture drawing = Drawing({".xx.", "x..x", "xxx."});
    const std::initializer_list<RECT> expected = {
        {1, 0, 3, 1}, {0, 1, 1, 2}, {3, 1, 4, 2}, {0, 2, 3, 3}};

    BmpPicture deep = drawing;
    deep.bits = 32;
    BmpPicture indexed = drawing;
    indexed.bits = 8;
    indexed.palette = {kMagenta, RGB(90, 90, 90)};
    // With 8 bits the pixels are palette indexes and not colours: magenta becomes entry 0 and grey
    // entry 1.
    for (COLORREF& c : indexed.pixels)
        c = c == kMagenta ? 0 : 1;
    std::vector<std::pair<const char*, HBITMAP>> bitmaps = {
        {"24 bits", Load(drawing)}, {"32 bits", Load(deep)}, {"8 bits", Load(indexed)}};

    // A top-down DIB section: rows in picture order.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 4;
    // A negative height makes the DIB top-down, so the first row in memory is the top row on
    // screen.
    info.bmiHeader.biHeight = -3;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP topDown = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, topDown);
    DWORD* pixel = static_cast<DWORD*>(bits);
    // The drawing holds its bottom row first, so y = 2 is the top row, pixels 8 to 11, and has to
    // be written first. The 32-bit pixel keeps blue in its lowest byte where COLORREF keeps red,
    // hence the swap. Rows of four DWORDs need no padding.
    for (int y = 2; y >= 0; --y)
        for (int x = 0; x < 4; ++x) {
            const COLORREF c = drawing.pixels[y * 4 + x];
            *pixel++ = GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16;
        }
    bitmaps.push_back({"top-down", topDown});

    // A device-dependent bitmap with the same pixels.
    HDC screen = GetDC(nullptr);
    HBITMAP device = CreateCompatibleBitmap(screen, 4, 3);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, device);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            SetPixel(dc, x, y, drawing.pixels[(2 - y) * 4 + x]);
    // The bitmap has to leave this DC before CreateRegion gets it, because a bitmap can be
    // selected into one DC at a time and cannot be deleted while selected.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    bitmaps.push_back({"device-dependent", device});

    for (const auto& b : bitmaps) {
        ASSERT_NE(nullptr, b.second) << b.first;
        HRGN region = TK::CreateRegion(b.second, kMagenta, kTolerance);
        ASSERT_NE(nullptr, region) << b.first;
        EXPECT_TRUE(SameRegion(region, expected)) << b.first;
        DeleteObject(region);
        EXPECT_EQ(0u, GetObjectType(b.second)) << b.first;
    }
}

// Both a null handle and an empty region are accepted for a picture without opaque pixels. A null
// bitmap must give null.
TEST_F(BitmapTest, WhollyTransparentPictureGivesNoArea)
{
    HRGN region = TK::CreateRegion(Load(TKTest::SolidPicture(6, 4, kMagenta)), kMagenta,
                                   kTolerance);
    if (region) {
        RECT box = {};
        EXPECT_EQ(NULLREGION, GetRgnBox(region, &box));
        DeleteObject(region);
    }
    EXPECT_EQ(nullptr, TK::CreateRegion(nullptr, kMagenta, kTolerance));
}

TEST_F(BitmapTest, ToleranceReachesUpwardFromTheTransparentColour)
{
    BmpPicture picture;
    picture.width = 5;
    picture.height = 1;
    picture.pixels = {RGB(255, 16, 255), RGB(255, 17, 255), RGB(254, 0, 255), RGB(255, 0, 254),
                      RGB(255, 8, 255)};
    // The transparent range runs from the colour up to colour plus tolerance: green 0 to 16, and
    // red and blue just 255. Green 16 and 8 are therefore transparent, green 17 is not, and 254 in
    // red or blue lies below the range. Columns 1 to 3 remain.
    HRGN region = TK::CreateRegion(Load(picture), kMagenta, kTolerance);
    ASSERT_NE(nullptr, region);
    EXPECT_TRUE(SameRegion(region, {{1, 0, 4, 1}}));
    DeleteObject(region);

    // Each component's range stops at 255.
    picture.pixels = {RGB(250, 250, 250), RGB(255, 255, 255), RGB(249, 250, 250),
                      RGB(250, 250, 250), RGB(250, 250, 250)};
    // 250 + 100 would be 350, which cut to a byte is 94 and would leave an empty range. With the
    // limit at 255 the range is 250 to 255, so the pixel with red 249 alone stays opaque.
    region = TK::CreateRegion(Load(picture), RGB(250, 250, 250), RGB(100, 100, 100));
    ASSERT_NE(nullptr, region);
    EXPECT_TRUE(SameRegion(region, {{2, 0, 3, 1}}));
    DeleteObject(region);
}

TEST_F(BitmapTest, RegionOfManyRectanglesJoinsEveryBatch)
{
    // 3 runs on each of 1500 rows: 4500 rectangles, three batches.
    BmpPicture picture;
    picture.width = 7;
    picture.height = 1500;
    // Columns 1, 3 and 5 are transparent, so each row has one-pixel runs at 0, 2, 4 and 6. The red
    // value changes with the row, but blue stays 0 and keeps these pixels far from magenta.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(x % 2 ? kMagenta : RGB(y % 256, 0, 0));
    HRGN region = TK::CreateRegion(Load(picture), kMagenta, kTolerance);
    ASSERT_NE(nullptr, region);
    // The sampled rows are spread from the first to the last, so that a group of rectangles lost
    // while joining shows up as a gap.
    for (int y : {0, 700, 1400, 1499}) {
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(x % 2 == 0, PtInRegion(region, x, y) != 0) << x << "," << y;
    }
    RECT box = {};
    EXPECT_EQ(COMPLEXREGION, GetRgnBox(region, &box));
    EXPECT_EQ(0, box.left);
    EXPECT_EQ(0, box.top);
    EXPECT_EQ(7, box.right);
    EXPECT_EQ(1500, box.bottom);
    DeleteObject(region);
}

namespace {

// 4 x 3, stored rows 0 to 2; colour (row, column, 7).
BmpPicture FourByThree()
{
    BmpPicture picture;
    picture.width = 4;
    picture.height = 3;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            picture.pixels.push_back(RGB(row, column, 7));
    return picture;
}

// Each cell is a (row, column) pair, which FourByThree stored as red and green. The size check
// comes first because the loop indexes both lists; when it fails it ends this helper and not the
// calling test.
void ExpectColours(const TK::CListRGBA& colours, std::vector<std::pair<int, int>> cells)
{
    ASSERT_EQ(cells.size(), colours.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].first, colours[i].m_nRed) << i;
        EXPECT_EQ(cells[i].second, colours[i].m_nGreen) << i;
        EXPECT_EQ(7, colours[i].m_nBlue) << i;
        EXPECT_EQ(0, colours[i].m_nAlpha) << i;
    }
}

} // namespace

// The value -1 as unsigned long selects all rows or all columns. Rows count in stored order, so
// row 0 is the bottom one. The list starts with a colour and is reused between calls, which shows
// that each import replaces its contents. A whole picture arrives row by row.
TEST_F(BitmapTest, ImportsRowsAndColumnsAsColours)
{
    TK::CDib dib;
    ASSERT_TRUE(dib.Load(Write(FourByThree()).c_str()));
    const unsigned long all = static_cast<unsigned long>(-1);
    TK::CListRGBA colours;
    colours.push_back(TK::CRGBA(9, 9, 9));

    EXPECT_EQ(1u, TK::ImportDibToRGBA(dib, colours, 1, all));
    ExpectColours(colours, {{1, 0}, {1, 1}, {1, 2}, {1, 3}});

    EXPECT_EQ(1u, TK::ImportDibToRGBA(dib, colours, all, 2));
    ExpectColours(colours, {{0, 2}, {1, 2}, {2, 2}});

    EXPECT_EQ(1u, TK::ImportDibToRGBA(dib, colours, 2, 3));
    ExpectColours(colours, {{2, 3}});

    EXPECT_EQ(1u, TK::ImportDibToRGBA(dib, colours, all, all));
    std::vector<std::pair<int, int>> every;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            every.push_back({row, column});
    ExpectColours(colours, every);
}

// Row 3 and column 4 are the first ones outside a picture of 3 rows and 4 columns. On failure the
// import returns 0, empties the list and shows one box without caption or owner.
TEST_F(BitmapTest, ImportReportsAMissingOrTooSmallPicture)
{
    TK::CDib dib;
    ASSERT_TRUE(dib.Load(Write(FourByThree()).c_str()));
    const unsigned long all = static_cast<unsigned long>(-1);
    TK::CDib empty;
    struct {
        TK::CDib* dib;
        unsigned long row, column;
        const wchar_t* text;
    } const cases[] = {
        {&dib, 3, all, L"Picture wrong size"},
        {&dib, all, 4, L"Picture wrong size"},
        {&empty, 0, all, L"Picture not found"},
        {&empty, all, all, L"Picture not found"},
        {&empty, 0, 0, L"Picture not found"},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so the count of one box covers that case alone.
        TKTest::CMsgBoxRecorder boxes;
        TK::CListRGBA colours;
        colours.push_back(TK::CRGBA(9, 9, 9));
        EXPECT_EQ(0u, TK::ImportDibToRGBA(*c.dib, colours, c.row, c.column));
        EXPECT_TRUE(colours.empty());
        ASSERT_EQ(1u, boxes.Calls().size());
        EXPECT_EQ(c.text, boxes.Calls()[0].text);
        EXPECT_EQ(L"", boxes.Calls()[0].caption);
        EXPECT_EQ(nullptr, boxes.Calls()[0].owner);
    }
}
