/*
 * Checks the arithmetic, the rectangle operations and the stream records of CPoint, CSize and
 * CRect with fixed numbers. Each test builds its own values, and within a test later steps often
 * work on the result of earlier ones, so their order matters. The record tests write a value to a
 * string through two small templates, compare it as hex text with the expected bytes, then read
 * such bytes back. The long form brings the value back whole; the short form keeps 16 bits of each
 * field and reads them back unsigned.
 */
#include "tests/support/Bytes.h"

#include "tkbase/Point.h"
#include "tkbase/Rect.h"
#include "tkbase/Size.h"

#include <gtest/gtest.h>

#include <sstream>

using TK::CPoint;
using TK::CRect;
using TK::CSize;
using TKTest::Bytes;
using TKTest::Hex;

// An added field or a virtual function would change the size and stop the build here.
static_assert(sizeof(CPoint) == sizeof(POINT), "CPoint has the layout of POINT");
static_assert(sizeof(CSize) == sizeof(SIZE), "CSize has the layout of SIZE");
static_assert(sizeof(CRect) == sizeof(RECT), "CRect has the layout of RECT");

TEST(Geometry, PackedValuesAreSignExtendedHalves)
{
    // The low half is x and the high half y, each read as a signed 16-bit number: 0xFFFF gives -1
    // and 0x0002 gives 2.
    CPoint p(static_cast<DWORD>(0x0002FFFF));
    EXPECT_EQ(-1, p.x);
    EXPECT_EQ(2, p.y);
    CPoint q(static_cast<DWORD>(0x80007FFF));
    EXPECT_EQ(32767, q.x);
    EXPECT_EQ(-32768, q.y);
    CSize s(static_cast<DWORD>(0xFFFE0003));
    EXPECT_EQ(3, s.cx);
    EXPECT_EQ(-2, s.cy);
}

TEST(Geometry, PointAndSizeArithmetic)
{
    CPoint p(10, 20);
    const CSize s(3, 4);
    EXPECT_TRUE(p + s == CPoint(13, 24));
    EXPECT_TRUE(p - s == CPoint(7, 16));
    EXPECT_TRUE(p + CPoint(1, 2) == CPoint(11, 22));
    CSize d = p - CPoint(4, 5);
    EXPECT_TRUE(d == CSize(6, 15));
    EXPECT_TRUE(-p == CPoint(-10, -20));
    EXPECT_TRUE(p != CPoint(10, 21));
    EXPECT_TRUE(CPoint(s) == CPoint(3, 4));
    EXPECT_TRUE(CSize(p) == CSize(10, 20));

    // Step by step: (10, 20) becomes (11, 21), then (14, 25), (12, 23) and finally (11, 23).
    p.Offset(1, 1);
    p += s;
    p -= CPoint(2, 2);
    p.Offset(CSize(-1, 0));
    EXPECT_TRUE(p == CPoint(11, 23));

    CSize t(5, 6);
    t += s;
    t -= CSize(1, 1);
    EXPECT_TRUE(t == CSize(7, 9));
    EXPECT_TRUE(t + s == CSize(10, 13));
    EXPECT_TRUE(t - s == CSize(4, 5));
    EXPECT_TRUE(-t == CSize(-7, -9));
    EXPECT_TRUE(t + CPoint(1, 2) == CPoint(8, 11));
    EXPECT_TRUE(t - CPoint(1, 2) == CPoint(6, 7));
    EXPECT_TRUE(t != s);
}

TEST(Geometry, RectMeasuresAndHitTests)
{
    CRect r(10, 20, 30, 60);
    EXPECT_EQ(20, r.Width());
    EXPECT_EQ(40, r.Height());
    EXPECT_TRUE(r.Size() == CSize(20, 40));
    EXPECT_TRUE(r.TopLeft() == CPoint(10, 20));
    EXPECT_TRUE(r.BottomRight() == CPoint(30, 60));
    EXPECT_FALSE(r.PtInRect(CPoint(30, 60)));
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    // x = 29 is still inside, so only the exclusive bottom edge at y = 60 can reject this point.
    EXPECT_FALSE(r.PtInRect(CPoint(29, 60)));

    RECT out = {};
    r.GetRECT(out);
    EXPECT_TRUE(r == out);
    // Emptied first, so that the comparison after the assignment from `out` cannot pass on old
    // values.
    r.SetRectEmpty();
    EXPECT_TRUE(r == CRect());
    r = out;
    EXPECT_TRUE(r == CRect(10, 20, 30, 60));
    EXPECT_TRUE(r != CRect(10, 20, 30, 61));
}

TEST(Geometry, RectOperationsFollowWin32)
{
    CRect r;
    EXPECT_NE(0, r.IntersectRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_TRUE(r == CRect(5, 5, 10, 10));
    // The two only touch at x = 10, which the exclusive right edge leaves out. The call returns 0
    // and also overwrites the earlier result with an empty rectangle.
    EXPECT_EQ(0, r.IntersectRect(CRect(0, 0, 10, 10), CRect(10, 0, 20, 10)));
    EXPECT_TRUE(r == CRect());

    EXPECT_NE(0, r.UnionRect(CRect(0, 0, 10, 10), CRect(5, 5, 20, 20)));
    EXPECT_TRUE(r == CRect(0, 0, 20, 20));

    // The second rectangle covers the full height from x = 5 on, so the strip to its left remains.
    EXPECT_NE(0, r.SubtractRect(CRect(0, 0, 10, 10), CRect(5, 0, 20, 10)));
    EXPECT_TRUE(r == CRect(0, 0, 5, 10));
    // A subtraction that does not cut a whole side leaves the first one.
    EXPECT_NE(0, r.SubtractRect(CRect(0, 0, 10, 10), CRect(2, 2, 4, 4)));
    EXPECT_TRUE(r == CRect(0, 0, 10, 10));

    // From (0, 0, 10, 10): the first offset gives (1, 2, 11, 12), the second (11, 2, 21, 12), the
    // third (11, 1, 21, 11).
    r.OffsetRect(1, 2);
    r.OffsetRect(CPoint(10, 0));
    r.OffsetRect(CSize(0, -1));
    EXPECT_TRUE(r == CRect(11, 1, 21, 11));
}

namespace {

template <class T>
std::string WrittenUL(const T& value)
{
    std::ostringstream out;
    value.Serialize(out);
    return out.str();
}

template <class T>
std::string WrittenUS(const T& value)
{
    std::ostringstream out;
    value.SerializeUS(out);
    return out.str();
}

} // namespace

TEST(Geometry, PointRecordsInBothForms)
{
    const CPoint p(-1, 5);
    EXPECT_EQ(Hex(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0x00, 0x00, 0x00})), Hex(WrittenUL(p)));
    EXPECT_EQ(Hex(Bytes({0xFF, 0xFF, 0x05, 0x00})), Hex(WrittenUS(p)));

    CPoint back;
    std::istringstream ul(Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0x00, 0x00, 0x00}));
    back.Serialize(ul);
    EXPECT_TRUE(back == CPoint(-1, 5));
    std::istringstream us(Bytes({0xFF, 0xFF, 0x05, 0x00}));
    back.SerializeUS(us);
    // The short form does not extend the sign: the bytes FF FF come back as 65535, unlike the
    // packed constructor, which makes -1 of them.
    EXPECT_TRUE(back == CPoint(65535, 5));
}

TEST(Geometry, SizeAndRectRecords)
{
    const CSize s(0x01020304, -2);
    EXPECT_EQ(Hex(Bytes({0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF})), Hex(WrittenUL(s)));
    EXPECT_EQ(Hex(Bytes({0x04, 0x03, 0xFE, 0xFF})), Hex(WrittenUS(s)));

    const CRect r(1, -2, 0x300, 70000);
    const std::string ul = Bytes({0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF,
                                  0x00, 0x03, 0x00, 0x00, 0x70, 0x11, 0x01, 0x00});
    EXPECT_EQ(Hex(ul), Hex(WrittenUL(r)));
    // Only the low 16 bits of each field are written: 70000 is 0x11170, so 0x1170 is stored and
    // reads back as 4464, while -2 reads back as 65534.
    const std::string us = Bytes({0x01, 0x00, 0xFE, 0xFF, 0x00, 0x03, 0x70, 0x11});
    EXPECT_EQ(Hex(us), Hex(WrittenUS(r)));

    CRect back;
    std::istringstream inUL(ul);
    back.Serialize(inUL);
    EXPECT_TRUE(back == r);
    std::istringstream inUS(us);
    back.SerializeUS(inUS);
    EXPECT_TRUE(back == CRect(1, 65534, 0x300, 4464));

    CSize sizeBack;
    std::istringstream inSize(Bytes({0x04, 0x03, 0xFE, 0xFF}));
    sizeBack.SerializeUS(inSize);
    EXPECT_TRUE(sizeBack == CSize(0x0304, 0xFFFE));
}
