/*
 * Checks the toolkit's own BMP reader: pixel access, rejection of damaged files, header forms and
 * depths, copying, and stretched drawing. Each picture is made as a byte string, sometimes patched
 * at fixed header offsets, written to a temporary file and loaded from there. GetColour addresses
 * rows in the order they are stored, so row 0 is the bottom one in a bottom-up file, while Draw
 * puts them the right way up on screen. GetColour returns 0 for success, 1 without a picture and 2
 * for a position outside it.
 */
#include "tests/support/BmpFile.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"

#include "tkbase/Dib.h"

#include <gtest/gtest.h>

#include <string>

using TK::CDib;
using TKTest::BmpPicture;
using TKTest::Bytes;

namespace {

// 3 x 2, rows of 9 bytes plus 3 padding bytes; stored row 0 first.
BmpPicture ThreeByTwo()
{
    BmpPicture p;
    p.width = 3;
    p.height = 2;
    p.pixels = {RGB(1, 2, 3),    RGB(4, 5, 6),    RGB(7, 8, 9),
                RGB(10, 11, 12), RGB(13, 14, 15), RGB(16, 17, 18)};
    return p;
}

// The components start at 0xEE so that a value GetColour did not set can be told from black. The
// status is handed out only when the caller asks for it.
COLORREF Colour(const CDib& dib, unsigned long row, unsigned long column,
                unsigned long* result = nullptr)
{
    unsigned char r = 0xEE, g = 0xEE, b = 0xEE;
    unsigned long rc = dib.GetColour(row, column, r, g, b);
    if (result)
        *result = rc;
    return RGB(r, g, b);
}

// Overwrites four bytes in place, lowest byte first as BMP headers need. The value 1000 (0x3E8)
// becomes E8 03 00 00. The string must already reach to at + 4.
void PutUL(std::string& bytes, size_t at, unsigned long v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

class DibTest : public testing::Test {
protected:
    // Every call writes to the same file name, so loading a second picture also needs the first
    // Load to have closed its file.
    bool LoadBytes(CDib& dib, const std::string& bytes)
    {
        const std::wstring path = m_Dir.File(L"picture.bmp");
        EXPECT_TRUE(TKTest::WriteFileBytes(path, bytes));
        return dib.Load(path.c_str());
    }
    TKTest::CTempDir m_Dir;
};

} // namespace

TEST_F(DibTest, ReadsStoredRowsOf24BitPixels)
{
    CDib dib;
    ASSERT_TRUE(LoadBytes(dib, MakeBmpBytes(ThreeByTwo())));
    EXPECT_TRUE(dib.GetSize() == TK::CSize(3, 2));
    // Starts at a value that GetColour does not return here, so an unset status would be noticed.
    unsigned long rc = 9;
    EXPECT_EQ(RGB(10, 11, 12), Colour(dib, 1, 0, &rc));
    EXPECT_EQ(0u, rc);
    EXPECT_EQ(RGB(16, 17, 18), Colour(dib, 1, 2));
    EXPECT_EQ(RGB(4, 5, 6), Colour(dib, 0, 1));
    // Row 2 and column 3 are the first positions outside a picture of 2 rows and 3 columns.
    Colour(dib, 2, 0, &rc);
    EXPECT_EQ(2u, rc);
    Colour(dib, 0, 3, &rc);
    EXPECT_EQ(2u, rc);
}

TEST_F(DibTest, EmptyDibHasNothingToGive)
{
    CDib dib;
    EXPECT_TRUE(dib.GetSize() == TK::CSize(0, 0));
    unsigned long rc = 9;
    Colour(dib, 0, 0, &rc);
    EXPECT_EQ(1u, rc);
    EXPECT_EQ(-1, dib.Draw(nullptr, 0, 0, 1, 1, 0, 0, 0, 0, SRCCOPY));
}

// Each case changes one header field of a good file: offset 2 is the file size, 14 the header
// size, 18 the width, 22 the height, 28 the bit count and 46 the number of palette colours. Load
// must refuse all of them and leave the object empty.
TEST_F(DibTest, RefusesMissingShortAndDamagedFiles)
{
    const std::string good = MakeBmpBytes(ThreeByTwo());
    std::string badSignature = good;
    badSignature[1] = 'N';
    std::string longerThanFile = good;
    PutUL(longerThanFile, 2, static_cast<unsigned long>(good.size() + 1));
    std::string hugeSize = good;
    // Close to the 32-bit limit, so adding even a small header size to it would wrap round to a
    // small number.
    PutUL(hugeSize, 2, 0xFFFFFFF0ul);
    std::string tinySize = good;
    // Smaller than the 14 bytes of the file header itself.
    PutUL(tinySize, 2, 10);
    std::string headerSize = good;
    PutUL(headerSize, 14, 20);
    std::string bitCount = good;
    bitCount[28] = 3;
    // The header claims more pixels than the file holds.
    std::string wide = good;
    PutUL(wide, 18, 1000);
    std::string tall = good;
    // With rows of 12 bytes the product is far beyond 32 bits, so a size check in 32-bit
    // arithmetic would see a wrong value.
    PutUL(tall, 22, 0x7FFFFFFF);
    std::string manyColours = good;
    // At four bytes for each entry this is exactly 2 to the power of 32, which a 32-bit product
    // would turn into 0.
    PutUL(manyColours, 46, 0x40000000);

    struct {
        const char* name;
        const std::string* bytes;
    } const cases[] = {
        {"signature", &badSignature}, {"size beyond the file", &longerThanFile},
        {"huge size", &hugeSize},     {"size below the header", &tinySize},
        {"header size", &headerSize}, {"bit count", &bitCount},
        {"width", &wide},             {"height", &tall},
        {"colour table", &manyColours},
    };
    for (const auto& c : cases) {
        CDib dib;
        EXPECT_FALSE(LoadBytes(dib, *c.bytes)) << c.name;
        EXPECT_TRUE(dib.GetSize() == TK::CSize(0, 0)) << c.name;
    }
    CDib dib;
    EXPECT_FALSE(dib.Load(nullptr));
    EXPECT_FALSE(dib.Load(m_Dir.File(L"missing.bmp").c_str()));
    // A failed load leaves nothing of the picture before it.
    ASSERT_TRUE(LoadBytes(dib, good));
    EXPECT_FALSE(LoadBytes(dib, badSignature));
    EXPECT_TRUE(dib.GetSize() == TK::CSize(0, 0));
}

TEST_F(DibTest, ReadsOtherDepthsAndRowOrders)
{
    BmpPicture indexed;
    indexed.width = 3;
    indexed.height = 1;
    indexed.bits = 8;
    indexed.palette = {RGB(200, 0, 0), RGB(0, 150, 0)};
    // An index without a palette entry reads as black and still counts as success.
    indexed.pixels = {1, 0, 5}; // 5 lies beyond the palette
    BmpPicture mono = indexed;
    mono.bits = 1;
    // Replaced because the index 5 does not fit into one bit.
    mono.pixels = {1, 0, 1};
    BmpPicture deep = ThreeByTwo();
    deep.bits = 32;
    BmpPicture topDown = ThreeByTwo();
    // A negative height marks rows stored from the top. GetColour still counts them as stored, so
    // row 1 begins with 10, 11, 12 as in the bottom-up file, and GetSize gives the height as 2.
    topDown.height = -2;

    struct {
        const char* name;
        const BmpPicture* picture;
        unsigned long row, column;
        COLORREF expected;
    } const cases[] = {
        {"8 bits", &indexed, 0, 0, RGB(0, 150, 0)},  {"8 bits", &indexed, 0, 1, RGB(200, 0, 0)},
        {"8 bits", &indexed, 0, 2, RGB(0, 0, 0)},    {"1 bit", &mono, 0, 0, RGB(0, 150, 0)},
        {"1 bit", &mono, 0, 1, RGB(200, 0, 0)},      {"32 bits", &deep, 1, 2, RGB(16, 17, 18)},
        {"top-down", &topDown, 1, 0, RGB(10, 11, 12)},
    };
    for (const auto& c : cases) {
        CDib dib;
        ASSERT_TRUE(LoadBytes(dib, MakeBmpBytes(*c.picture))) << c.name;
        unsigned long rc = 9;
        EXPECT_EQ(c.expected, Colour(dib, c.row, c.column, &rc)) << c.name << " " << c.column;
        EXPECT_EQ(0u, rc) << c.name;
    }
    CDib dib;
    ASSERT_TRUE(LoadBytes(dib, MakeBmpBytes(topDown)));
    EXPECT_TRUE(dib.GetSize() == TK::CSize(3, 2));
}

TEST_F(DibTest, ReadsTheSmallAndLargeHeaderForms)
{
    // 12-byte header, 24 bits, 1 x 1: one pixel of three bytes and padding.
    const std::string core = Bytes({'B', 'M', 30, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0,
                                    12, 0, 0, 0, 1, 0, 1, 0, 1, 0, 24, 0,
                                    0x30, 0x20, 0x10, 0});
    CDib dib;
    ASSERT_TRUE(LoadBytes(dib, core));
    // The file stores the pixel as blue, green, red: 30 20 10 in hex. The width and height of this
    // header are 16-bit values, unlike those of the larger forms.
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), Colour(dib, 0, 0));

    // 124-byte header with bit fields: its masks lie inside the header and
    // the pixels follow it directly.
    std::string v5(14 + 124 + 8, '\0');
    v5[0] = 'B';
    v5[1] = 'M';
    PutUL(v5, 2, static_cast<unsigned long>(v5.size()));
    PutUL(v5, 10, 14 + 124);
    PutUL(v5, 14, 124);
    PutUL(v5, 18, 2);                    // width
    PutUL(v5, 22, 1);                    // height
    v5[26] = 1;                          // planes
    v5[28] = 32;                         // bits
    PutUL(v5, 30, BI_BITFIELDS);
    // The masks begin at 54, which is 14 for the file header plus 40. They put red in the lowest
    // byte, the reverse of the usual order, so a reader that ignored them would swap red and blue.
    PutUL(v5, 54, 0x000000FF);           // red mask
    PutUL(v5, 58, 0x0000FF00);           // green mask
    PutUL(v5, 62, 0x00FF0000);           // blue mask
    // The pixels start at 138 = 14 + 124. The value 0x00302010 gives red 0x10, green 0x20 and blue
    // 0x30 under these masks.
    PutUL(v5, 138, 0x00302010);
    PutUL(v5, 142, 0x00605040);
    ASSERT_TRUE(LoadBytes(dib, v5));
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), Colour(dib, 0, 0));
    EXPECT_EQ(RGB(0x40, 0x50, 0x60), Colour(dib, 0, 1));
}

TEST_F(DibTest, CopiesAreIndependent)
{
    CDib a;
    ASSERT_TRUE(LoadBytes(a, MakeBmpBytes(ThreeByTwo())));
    CDib b(a);
    CDib c;
    c = a;
    // Loading another picture into the source must not reach the copies, whether made by the
    // constructor or by assignment. A shared pixel buffer would show here.
    ASSERT_TRUE(LoadBytes(a, MakeBmpBytes(TKTest::SolidPicture(1, 1, RGB(99, 99, 99)))));
    EXPECT_EQ(RGB(99, 99, 99), Colour(a, 0, 0));
    EXPECT_TRUE(b.GetSize() == TK::CSize(3, 2));
    EXPECT_EQ(RGB(16, 17, 18), Colour(b, 1, 2));
    EXPECT_EQ(RGB(16, 17, 18), Colour(c, 1, 2));
}

TEST_F(DibTest, DrawsStretchedOntoADeviceContext)
{
    CDib dib;
    ASSERT_TRUE(LoadBytes(dib, MakeBmpBytes(ThreeByTwo())));
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 8;
    info.bmiHeader.biHeight = 8;
    info.bmiHeader.biPlanes = 1;
    // A 32-bit DIB section keeps the drawn colours exact, whatever the colour depth of the
    // display. Its pixels start as zero, which is the black expected outside the picture.
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(nullptr, target);
    HGDIOBJ old = SelectObject(dc, target);

    // The whole picture (source size 0 x 0) doubled: the top row on screen
    // is the second stored row of the bottom-up file.
    EXPECT_GT(dib.Draw(dc, 1, 1, 6, 4, 0, 0, 0, 0, SRCCOPY), 0);
    // Each source pixel covers a 2 x 2 block starting at (1, 1), so (1, 1) and (2, 2) show the
    // same pixel. The picture ends at x = 6 and y = 4, and (7, 5) must stay black.
    EXPECT_EQ(RGB(10, 11, 12), GetPixel(dc, 1, 1));
    EXPECT_EQ(RGB(10, 11, 12), GetPixel(dc, 2, 2));
    EXPECT_EQ(RGB(16, 17, 18), GetPixel(dc, 6, 1));
    EXPECT_EQ(RGB(1, 2, 3), GetPixel(dc, 1, 4));
    EXPECT_EQ(RGB(7, 8, 9), GetPixel(dc, 6, 4));
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, 7, 5));

    // A part of the picture: its middle column, unstretched.
    EXPECT_GT(dib.Draw(dc, 0, 6, 1, 2, 1, 0, 1, 2, SRCCOPY), 0);
    // The target column lies outside the first drawing, so its colours can come from this call
    // alone. The upper pixel is again from stored row 1.
    EXPECT_EQ(RGB(13, 14, 15), GetPixel(dc, 0, 6));
    EXPECT_EQ(RGB(4, 5, 6), GetPixel(dc, 0, 7));

    // The old bitmap goes back first, because a bitmap that is still selected cannot be deleted.
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
}
