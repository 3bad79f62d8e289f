// Main of every test program: no system error box and no unexpected message
// box may ever stop a run, no test may start a browser or a program, and no
// shell file operation may show a window.
#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/ShellExecRecorder.h"
#include "tests/support/ShellFileOpRecorder.h"

#include "tkbase/MsgBox.h"
#include "tkbase/ShellExec.h"
#include "tkbase/ShellFileOp.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    TK::SetMsgBoxHandler(TKTest::UnexpectedMsgBox);
    TK::SetShellExecHandler(TKTest::UnexpectedShellExec);
    TK::SetShellFileOpHandler(TKTest::UnexpectedShellFileOp);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
