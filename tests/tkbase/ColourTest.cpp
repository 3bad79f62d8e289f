/*
 * Checks the colour type and its list: conversion to and from COLORREF, the binary records, and
 * list assignment, which appends where a standard container would replace. Records are compared as
 * hex text so that a mismatch can be read in the test output. They hold three 16-bit little-endian
 * values per colour and no alpha, so alpha survives reading into an existing colour but is 0 for
 * colours a list creates while reading.
 */
#include "tests/support/Bytes.h"

#include "tkbase/ListRGBA.h"
#include "tkbase/RGBA.h"

#include <gtest/gtest.h>

#include <sstream>

using TK::CListRGBA;
using TK::CRGBA;
using TKTest::Bytes;
using TKTest::Hex;

namespace {

void ExpectColour(const CRGBA& c, int red, int green, int blue, int alpha)
{
    EXPECT_EQ(red, c.m_nRed);
    EXPECT_EQ(green, c.m_nGreen);
    EXPECT_EQ(blue, c.m_nBlue);
    EXPECT_EQ(alpha, c.m_nAlpha);
}

// Fills the list through insert, so that the helper does not depend on the assignment operator
// under test.
CListRGBA List(std::initializer_list<CRGBA> colours)
{
    CListRGBA list;
    list.insert(list.end(), colours.begin(), colours.end());
    return list;
}

} // namespace

TEST(Colour, ConvertsToAndFromCOLORREF)
{
    ExpectColour(CRGBA(), 0, 0, 0, 0);
    // COLORREF keeps red in the lowest byte: 0x00332211 gives red 0x11, green 0x22 and blue 0x33.
    CRGBA c(static_cast<COLORREF>(0x00332211));
    ExpectColour(c, 0x11, 0x22, 0x33, 0);
    EXPECT_EQ(0x00332211u, c.GetCOLORREF());

    c.Set(1, 2, 3, 4);
    EXPECT_EQ(RGB(1, 2, 3), c.GetCOLORREF());
    // The top byte 0xFF is dropped and does not become alpha; the alpha of 4 set before goes back
    // to 0.
    c.Set(static_cast<COLORREF>(0xFF0A0B0C));
    ExpectColour(c, 0x0C, 0x0B, 0x0A, 0);
}

TEST(Colour, RecordHasRedGreenBlueWithoutAlpha)
{
    std::ostringstream out;
    CRGBA(1, 2, 3, 4).Serialize(out);
    EXPECT_EQ(Hex(Bytes({0x01, 0x00, 0x02, 0x00, 0x03, 0x00})), Hex(out.str()));

    CRGBA c(0, 0, 0, 9);
    std::istringstream in(Bytes({0x01, 0x00, 0x02, 0x00, 0x03, 0x00}));
    c.Serialize(in);
    ExpectColour(c, 1, 2, 3, 9);
    // Only the low byte of each value counts.
    std::istringstream wide(Bytes({0x10, 0x01, 0x20, 0xFF, 0x30, 0x80}));
    // The values read are 0x0110, 0xFF20 and 0x8030, which leave 0x10, 0x20 and 0x30.
    c.Serialize(wide);
    ExpectColour(c, 0x10, 0x20, 0x30, 9);
}

TEST(Colour, ListAssignmentAppends)
{
    CListRGBA three = List({CRGBA(1, 1, 1), CRGBA(2, 2, 2), CRGBA(3, 3, 3)});
    const CListRGBA two = List({CRGBA(8, 8, 8, 1), CRGBA(9, 9, 9, 2)});
    three = two;
    ASSERT_EQ(5u, three.size());
    ExpectColour(three[2], 3, 3, 3, 0);
    ExpectColour(three[3], 8, 8, 8, 1);
    ExpectColour(three[4], 9, 9, 9, 2);

    CListRGBA fresh;
    fresh = two;
    ASSERT_EQ(2u, fresh.size());
    ExpectColour(fresh[1], 9, 9, 9, 2);
    CListRGBA copy(two);
    ASSERT_EQ(2u, copy.size());
    ExpectColour(copy[0], 8, 8, 8, 1);

    // From itself: its own colours once more.
    copy = copy;
    // Appending to itself must take the two original colours once, although the list grows while
    // it is also the source.
    ASSERT_EQ(4u, copy.size());
    ExpectColour(copy[3], 9, 9, 9, 2);
}

TEST(Colour, ListRecord)
{
    const std::string record = Bytes({0x01, 0x00, 0x02, 0x00,                   // version, count
                                      0xFF, 0x00, 0x00, 0x00, 0x80, 0x00,       // 255, 0, 128
                                      0x01, 0x00, 0x02, 0x00, 0x03, 0x00});     // 1, 2, 3
    std::ostringstream out;
    List({CRGBA(255, 0, 128, 7), CRGBA(1, 2, 3, 4)}).Serialize(out);
    EXPECT_EQ(Hex(record), Hex(out.str()));

    // Starts with more colours than the record holds, to show that reading replaces the list and
    // does not merely overwrite its first entries.
    CListRGBA list = List({CRGBA(5, 5, 5), CRGBA(6, 6, 6), CRGBA(7, 7, 7)});
    std::istringstream in(record);
    list.Serialize(in);
    ASSERT_EQ(2u, list.size());
    ExpectColour(list[0], 255, 0, 128, 0);
    ExpectColour(list[1], 1, 2, 3, 0);

    std::ostringstream empty;
    CListRGBA().Serialize(empty);
    EXPECT_EQ(Hex(Bytes({0x01, 0x00, 0x00, 0x00})), Hex(empty.str()));
}

TEST(Colour, ListOfAnotherVersionKeepsItsColours)
{
    CListRGBA list = List({CRGBA(5, 5, 5, 1), CRGBA(6, 6, 6, 2)});
    // A complete record but for version 2: the list must stop after the version and leave the
    // count and the colour unread.
    std::istringstream in(Bytes({0x02, 0x00, 0x01, 0x00, 0x09, 0x00, 0x09, 0x00, 0x09, 0x00}));
    list.Serialize(in);
    ASSERT_EQ(2u, list.size());
    ExpectColour(list[0], 5, 5, 5, 1);
    // Only the version was read.
    EXPECT_EQ(2, in.tellg());
}

TEST(Colour, TruncatedListKeepsTheWholeColoursRead)
{
    CListRGBA list = List({CRGBA(5, 5, 5)});
    // The count promises three colours, but after the first one just three of the six bytes for
    // the second follow. The half-read colour is dropped, and the old 5, 5, 5 is gone as well.
    std::istringstream in(Bytes({0x01, 0x00, 0x03, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00,
                                 0x04, 0x00, 0x05}));
    list.Serialize(in);
    EXPECT_TRUE(in.fail());
    ASSERT_EQ(1u, list.size());
    ExpectColour(list[0], 1, 2, 3, 0);
}
