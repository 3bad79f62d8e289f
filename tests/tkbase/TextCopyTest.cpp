#include "tkbase/Platform.h"
#include "tkbase/TextCopy.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextCopy, CutsAtACharacterBoundaryAndNeverWritesPastTheArea)
{
    struct Case {
        const wchar_t* text;
        size_t size;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"abcdef", 4, L"abc"},
        {L"abc", 4, L"abc"},
        {L"", 4, L""},
        {L"ab\U0001F600", 5, L"ab\U0001F600"},
        {L"ab\U0001F600", 4, L"ab"}, // never half a surrogate pair
        {L"a\U0001F600", 3, L"a"},
        {L"abc", 1, L""},
    };
    for (const Case& c : cases) {
        wchar_t area[8];
        std::fill(area, area + 8, L'#');
        size_t copied = TK::CopyText(area, c.size, c.text);
        EXPECT_EQ(std::wstring(c.expected), area);
        EXPECT_EQ(std::wcslen(c.expected), copied);
        EXPECT_EQ(std::wstring(8 - c.size, L'#'), std::wstring(area + c.size, 8 - c.size));
    }

    wchar_t untouched[2] = {L'#', L'#'};
    EXPECT_EQ(0u, TK::CopyText(untouched, 0, L"abc"));
    EXPECT_EQ(L'#', untouched[0]);
    EXPECT_EQ(0u, TK::CopyText(untouched, 2, static_cast<const wchar_t*>(nullptr)));
    EXPECT_EQ(L'\0', untouched[0]);
    wchar_t fromString[4];
    EXPECT_EQ(3u, TK::CopyText(fromString, 4, std::wstring(L"wxyz")));
    EXPECT_STREQ(L"wxy", fromString);
}

TEST(TextCopy, NarrowTextsAreCutWhole)
{
    char area[6];
    std::fill(area, area + 6, '#');
    EXPECT_EQ(3u, TK::CopyText(area, 4, "abcdef"));
    EXPECT_STREQ("abc", area);
    EXPECT_EQ("##", std::string(area + 4, 2));
    EXPECT_EQ(2u, TK::CopyText(area, 6, std::string("ab")));
}

TEST(TextCopy, DoubleByteCharactersStayWhole)
{
    CPINFO info;
    if (!GetCPInfo(CP_ACP, &info) || info.MaxCharSize != 2)
        GTEST_SKIP() << "the system code page " << GetACP() << " has no double-byte characters";
    const char pair[] = {'a', static_cast<char>(info.LeadByte[0]), 'x', 0};
    EXPECT_EQ(1u, TK::FitLength(pair, 3, 2));
}
