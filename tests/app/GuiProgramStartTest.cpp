#include "tests/support/BuildPaths.h"
#include "tests/support/ProgramStart.h"

#include <gtest/gtest.h>

TEST(GuiProgramStart, ShowsTheTastiroWindowAndEndsWhenItIsClosed)
{
    TKTest::ExpectTastiroStartsAndCloses(TKTest::GetProgramFolder());
}
