// Crashes on purpose after a check that passed, the way a test that checks a
// count with EXPECT_* and then uses the element would. Never part of the
// suite: the test-rules check runs it and needs it reported failed.
#include <gtest/gtest.h>

TEST(CrashProbe, WritesThroughNull)
{
    volatile int* nowhere = nullptr;
    EXPECT_EQ(nullptr, nowhere);
    *nowhere = 1;
}
