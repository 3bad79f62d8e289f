/*
 * Sends one delete operation through two recording handlers in turn, the first cancelling and the
 * second performing it, and checks the file, the result and the abort flag after each.
 */
#include "tests/support/ShellFileOpRecorder.h"
#include "tests/support/TempDir.h"

#include "tkbase/ShellFileOp.h"

#include <gtest/gtest.h>

#include <string>

TEST(ShellFileOp, GoesThroughTheHandlerInPlace)
{
    TKTest::CTempDir dir;
    const std::wstring file = dir.File(L"gone.txt");
    ASSERT_TRUE(TKTest::WriteFileBytes(file, "x"));
    // The shell expects a list ended by two zeros; c_str() adds the second.
    const std::wstring list = file + L'\0';
    SHFILEOPSTRUCTW operation = {};
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = FOF_ALLOWUNDO;
    {
        // A cancelling handler: nothing happens to the file.
        TKTest::CShellFileOpRecorder cancel(0, true);
        // Cancelling still returns 0, so only the abort flag tells.
        EXPECT_EQ(0, TK::ShellFileOp(&operation));
        EXPECT_TRUE(operation.fAnyOperationsAborted);
        EXPECT_TRUE(TKTest::FileExists(file));
        ASSERT_EQ(1u, cancel.Calls().size());
        EXPECT_EQ(file, cancel.Calls()[0].from);
    }
    TKTest::CShellFileOpRecorder perform;
    operation.fAnyOperationsAborted = FALSE;
    EXPECT_EQ(0, TK::ShellFileOp(&operation));
    EXPECT_FALSE(TKTest::FileExists(file));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, TK::ShellFileOp(nullptr));
}
