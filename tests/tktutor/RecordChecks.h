// Damaged records: every cut form of a good record must be reported as
// damaged, and bit-flipped forms must never crash, hang or make a reader
// claim success with a failed stream.
#pragma once

#include "tests/support/Bytes.h"
#include "tests/support/MsgBoxRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace TKTest {

// `read` reads one record from the stream into a fresh object and returns
// the reader's result.
inline void ExpectDamageReported(const std::string& good,
                                 const std::function<int(std::istream&)>& read)
{
    // Flipped version fields show version boxes.
    CMsgBoxRecorder boxes;
    {
        std::istringstream in(good);
        ASSERT_EQ(1, read(in)) << "the good record: " << Hex(good);
    }
    for (size_t n = 0; n < good.size(); ++n) {
        std::istringstream in(good.substr(0, n));
        EXPECT_EQ(0, read(in)) << "cut to " << n << " bytes";
        EXPECT_TRUE(in.fail()) << "cut to " << n << " bytes";
    }
    for (size_t i = 0; i < good.size(); ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::string bad = good;
            bad[i] = static_cast<char>(bad[i] ^ (1 << bit));
            std::istringstream in(bad);
            const int result = read(in);
            EXPECT_TRUE(result == 0 || result == 1) << "byte " << i << " bit " << bit;
            if (result == 0) {
                EXPECT_TRUE(in.fail()) << "byte " << i << " bit " << bit;
            }
        }
}

} // namespace TKTest
