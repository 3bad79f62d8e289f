// Main of every test program: no system error box and no unexpected message
// box may ever stop a run.
#include "tests/support/MsgBoxRecorder.h"

#include "tkbase/MsgBox.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    TK::SetMsgBoxHandler(TKTest::UnexpectedMsgBox);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
