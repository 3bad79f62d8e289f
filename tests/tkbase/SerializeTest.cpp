#include "tests/support/Bytes.h"

#include "tkbase/Serialize.h"

#include <gtest/gtest.h>

#include <sstream>

using TKTest::Bytes;
using TKTest::Hex;

TEST(Serialize, WritesLittleEndianWhateverTheMachine)
{
    std::ostringstream out;
    TK::SerializeUL(out, 0x12345678ul);
    TK::SerializeUS(out, 0xABCD);
    TK::SerializeUL(out, 0xFFFFFFFFul);
    EXPECT_EQ(Hex(Bytes({0x78, 0x56, 0x34, 0x12, 0xCD, 0xAB, 0xFF, 0xFF, 0xFF, 0xFF})),
              Hex(out.str()));
}

TEST(Serialize, ReadsLowestByteFirst)
{
    std::istringstream in(Bytes({0x78, 0x56, 0x34, 0x12, 0xCD, 0xAB, 0x00, 0x80}));
    EXPECT_EQ(0x12345678ul, TK::SerializeUL(in));
    EXPECT_EQ(0xABCD, TK::SerializeUS(in));
    EXPECT_EQ(0x8000, TK::SerializeUS(in));
    EXPECT_TRUE(in.good());
}

TEST(Serialize, MissingBytesReadAsZeroAndFailTheStream)
{
    std::istringstream in(Bytes({0x34, 0x12}));
    EXPECT_EQ(0x1234ul, TK::SerializeUL(in));
    EXPECT_TRUE(in.fail());

    std::istringstream one(Bytes({0x7F}));
    EXPECT_EQ(0x7F, TK::SerializeUS(one));
    EXPECT_TRUE(one.fail());

    std::istringstream empty;
    EXPECT_EQ(0, TK::SerializeUS(empty));
    EXPECT_EQ(0ul, TK::SerializeUL(empty));
    EXPECT_TRUE(empty.fail());
}
