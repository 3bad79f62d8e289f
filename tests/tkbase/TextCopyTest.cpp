/*
 * Checks copying into areas of fixed size and the cutting of text to a limit. Copies end with a
 * zero inside the area and return the length without it. A cut moves back to the start of a
 * character that would not fit whole, be it a surrogate pair or several bytes of a code page.
 */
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
    // The size includes the terminator. "ab" and a surrogate pair need 2 + 2 + 1 = 5 units; with
    // 4, half a pair would fit, so only "ab" is copied.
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
        // Everything behind the given size must still hold the fill mark.
        EXPECT_EQ(std::wstring(8 - c.size, L'#'), std::wstring(area + c.size, 8 - c.size));
    }

    wchar_t untouched[2] = {L'#', L'#'};
    // With size 0 there is no room even for a terminator, so nothing is written.
    EXPECT_EQ(0u, TK::CopyText(untouched, 0, L"abc"));
    EXPECT_EQ(L'#', untouched[0]);
    // A null text counts as empty, and the terminator is still written.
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

TEST(TextCopy, NarrowCutNeverSplitsACharacterOfItsCodePage)
{
    const std::string ascii(10, 'a');
    // Shift-JIS: 0x82 0xA0 is one character.
    const std::string sjis = std::string(3, 'a') + "\x82\xA0\x82\xA0";
    // UTF-8: the euro sign is three bytes.
    const std::string utf8 = std::string(3, 'a') + "\xE2\x82\xAC" + "b";
    // Unlike the size of a copy, the limit here counts text bytes alone. For the Shift-JIS text a
    // limit of 6 falls inside the second pair, so 3 + 2 = 5 bytes fit; for the UTF-8 text limits 4
    // and 5 fall inside the euro sign and give 3.
    struct {
        const std::string* text;
        size_t limit;
        unsigned codePage;
        size_t expected;
    } const cases[] = {
        {&ascii, 20, 1252, 10}, {&ascii, 4, 1252, 4},  {&sjis, 7, 932, 7},  {&sjis, 6, 932, 5},
        {&sjis, 4, 932, 3},     {&sjis, 5, 932, 5},    {&utf8, 6, CP_UTF8, 6},
        {&utf8, 5, CP_UTF8, 3}, {&utf8, 4, CP_UTF8, 3}, {&utf8, 3, CP_UTF8, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, TK::FitLength(c.text->data(), c.text->size(), c.limit, c.codePage))
            << "code page " << c.codePage << ", limit " << c.limit;
}
