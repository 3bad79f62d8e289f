#include "tests/app/MainSkin.h"
#include "tests/support/ProgramStart.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

TEST(GuiProgramStart, ShowsTheTastiroWindowAndEndsWhenItIsClosed)
{
    // A copy: the running program makes folders beside itself.
    TKTest::CTempDir place;
    ASSERT_TRUE(TKTest::CopyProgramFolder(place.Path()));
    TKTest::ExpectTastiroStartsAndCloses(place.Path() + L"\\");
}
