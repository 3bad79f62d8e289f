// Checks the program's tests share.
#pragma once

#include "tests/support/MsgBoxRecorder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace TKTest {

// The box is a CMsgError report naming `object` and the failed `error`.
inline void ExpectMsgError(const MsgBoxCall& call, const wchar_t* object, const wchar_t* error)
{
    const std::wstring begin =
        L" Object: " + std::wstring(object) + L"\n Error: " + error + L"\n\n";
    EXPECT_EQ(begin, call.text.substr(0, begin.size())) << Narrow(call.text);
    EXPECT_EQ(L"System Error", call.caption);
}

// Exactly one box was shown: that report.
inline void ExpectMsgError(const CMsgBoxRecorder& boxes, const wchar_t* object,
                           const wchar_t* error)
{
    ASSERT_EQ(1u, boxes.Calls().size()) << "expected the report of " << Narrow(object);
    ExpectMsgError(boxes.Calls()[0], object, error);
}

} // namespace TKTest
