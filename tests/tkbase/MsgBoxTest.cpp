/*
 * Checks that while a CMsgBoxRecorder lives, TK::MsgBox returns the recorder's answer and the call
 * is logged, and that recorders can be nested.
 */
#include "tests/support/MsgBoxRecorder.h"

#include "tkbase/MsgBox.h"

#include <gtest/gtest.h>

using TKTest::CMsgBoxRecorder;

TEST(MsgBox, RecorderKeepsTextCaptionButtonsAndAnswers)
{
    CMsgBoxRecorder recorder(IDYES);
    // A made-up value that is only compared, never used as a window.
    HWND owner = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(0x1234));
    EXPECT_EQ(IDYES, TK::MsgBox(owner, L"Text \u00e4", L"Caption", MB_YESNO | MB_ICONERROR));
    EXPECT_EQ(IDYES, TK::MsgBox(nullptr, nullptr, nullptr, MB_OK));

    ASSERT_EQ(2u, recorder.Calls().size());
    const TKTest::MsgBoxCall& first = recorder.Calls()[0];
    EXPECT_EQ(owner, first.owner);
    EXPECT_EQ(L"Text \u00e4", first.text);
    EXPECT_EQ(L"Caption", first.caption);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO), first.Buttons());
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), first.Icon());
    // The null text and caption of the second call are recorded as empty strings.
    EXPECT_EQ(L"", recorder.Calls()[1].text);
    EXPECT_EQ(L"", recorder.Calls()[1].caption);
}

TEST(MsgBox, NestedRecorderRestoresTheOuterOne)
{
    CMsgBoxRecorder outer(IDNO);
    {
        CMsgBoxRecorder inner(IDOK);
        EXPECT_EQ(IDOK, TK::MsgBox(nullptr, L"inner", L"", MB_OK));
        EXPECT_EQ(1u, inner.Calls().size());
    }
    EXPECT_EQ(IDNO, TK::MsgBox(nullptr, L"outer", L"", MB_YESNO));
    // One call, not two: the box shown during the inner recorder's life went to that one alone.
    ASSERT_EQ(1u, outer.Calls().size());
    EXPECT_EQ(L"outer", outer.Calls()[0].text);
}
