/*
 * Checks texts made from times and tick counts, and the joining of lines into one. The wide and
 * the narrow time formatter run through the same table, so they have to agree in text and in
 * returned length. Results that depend on the clock are checked against readings taken just before
 * and just after the call.
 */
#include "tests/support/TestText.h"

#include "tkbase/Platform.h"
#include "tkbase/TimeText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

SYSTEMTIME MinutesSeconds(WORD minutes, WORD seconds)
{
    SYSTEMTIME t = {};
    t.wHour = 7; // never shown
    t.wMinute = minutes;
    t.wSecond = seconds;
    return t;
}

// Each byte becomes one unit, which is right for the plain ASCII texts of the table.
std::wstring Widen(const char* text)
{
    return std::wstring(text, text + std::strlen(text));
}

std::wstring RecordTime(const SYSTEMTIME& t)
{
    wchar_t text[8];
    // Two digits each without a separator: 3 minutes and 5 seconds give "0305".
    swprintf(text, 8, L"%02u%02u", t.wMinute, t.wSecond);
    return text;
}

} // namespace

TEST(TimeText, FormatToTimeWritesMinutesAndSeconds)
{
    struct Case {
        unsigned short kind;
        WORD minutes;
        WORD seconds;
        const char* unit1;
        const char* unit2;
        const char* expected;
    };
    // Kind 1 pads to two digits and ignores the units. Kind 2 does not pad and puts a unit behind
    // each number, with one space between the two parts. Other kinds give an empty text and the
    // length 0.
    const Case cases[] = {
        {1, 5, 7, "", "", "05:07"},
        {1, 12, 30, "", "", "12:30"},
        {1, 0, 0, "", "", "00:00"},
        {1, 10, 9, "", "", "10:09"},
        {2, 3, 5, "m", "c", "3m 5c"},
        {2, 3, 25, " min", " sec", "3 min 25 sec"},
        {2, 0, 0, "m", "c", "0m 0c"},
        {2, 1, 2, "%s%d", "%n", "1%s%d 2%n"}, // units are plain text
        {3, 5, 7, "m", "c", ""},
        {0, 5, 7, "m", "c", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        SYSTEMTIME t = MinutesSeconds(c.minutes, c.seconds);
        wchar_t wide[TK::TIME_TEXT_SIZE];
        const std::wstring unit1 = Widen(c.unit1);
        const std::wstring unit2 = Widen(c.unit2);
        EXPECT_EQ(static_cast<int>(std::strlen(c.expected)),
                  TK::FormatToTimeW(wide, t, c.kind, unit1.c_str(), unit2.c_str()));
        EXPECT_EQ(Widen(c.expected), wide);
        char narrow[TK::TIME_TEXT_SIZE];
        EXPECT_EQ(static_cast<int>(std::strlen(c.expected)),
                  TK::FormatToTimeA(narrow, t, c.kind, c.unit1, c.unit2));
        EXPECT_STREQ(c.expected, narrow);
    }

    // A unit too long for the area is cut with it.
    SYSTEMTIME t = MinutesSeconds(3, 5);
    const std::wstring longUnit(100, L'u');
    wchar_t wide[TK::TIME_TEXT_SIZE + 4];
    std::fill(wide, wide + TK::TIME_TEXT_SIZE + 4, L'#');
    // The '3' and TIME_TEXT_SIZE - 2 letters of the unit fill all places but the last, which holds
    // the terminator; the seconds no longer fit.
    EXPECT_EQ(TK::TIME_TEXT_SIZE - 1, TK::FormatToTimeW(wide, t, 2, longUnit.c_str(), L"c"));
    EXPECT_EQ(L"3" + std::wstring(TK::TIME_TEXT_SIZE - 2, L'u'), wide);
    EXPECT_EQ(L'#', wide[TK::TIME_TEXT_SIZE]);
}

TEST(TimeText, GetCurRecordTimeAppendsUtcMinutesAndSeconds)
{
    SYSTEMTIME before, after;
    GetSystemTime(&before);
    // The letters already there must stay, as the time is appended. The area therefore needs room
    // for four more digits and the terminator.
    wchar_t text[16] = L"ab";
    TK::GetCurRecordTime(text);
    GetSystemTime(&after);
    const std::wstring got(text);
    // The second may change between the readings, so either of the two is accepted.
    EXPECT_TRUE(got == L"ab" + RecordTime(before) || got == L"ab" + RecordTime(after))
        << TKTest::Narrow(got);
}

TEST(TimeText, GetRandGivesANumberFromOneToN)
{
    wchar_t text[TK::NUMBER_TEXT_SIZE];
    for (int n : {1, 2, 9, 1000, -3}) {
        TK::GetRand(text, n);
        int value = _wtoi(text);
        EXPECT_GE(value, 1) << n;
        // A negative n counts by its size: -3 gives 1 to 3.
        EXPECT_LE(value, n < 0 ? -n : n) << n;
        // Comparing with the number written afresh rules out leading zeros, blanks and trailing
        // text.
        EXPECT_EQ(std::to_wstring(value), text);
    }
    TK::GetRand(text, 1);
    EXPECT_STREQ(L"1", text);

    // For n = 0 the tick count itself.
    DWORD before = GetTickCount();
    // There is no range from 1 to 0, so this value is a case of its own and must not end in a
    // division by zero.
    TK::GetRand(text, 0);
    DWORD after = GetTickCount();
    unsigned long ticks = wcstoul(text, nullptr, 10);
    EXPECT_GE(ticks, before);
    EXPECT_LE(ticks, after);
}

TEST(TimeText, RemoveCrLfMakesOneLine)
{
    struct Case {
        const char* in;
        const char* expected;
    };
    // A CR vanishes without trace, while an LF becomes a space unless the output is empty or
    // already ends in one. In the first case the last LF leaves no space at the end, so
    // "a\r\nb\r\n" becomes "a b".
    const Case cases[] = {
        {"a\r\nb\r\n", "a b"},  // the final line break is dropped
        {"\na", "a"},           // nothing written yet
        {"a \nb", "a b"},       // after a space
        {"a\n\nb", "a b"},      // the second follows the space of the first
        {"a\nb\nc", "a b c"},
        {"a\r\r\rb", "ab"},
        {"\r\n\r\n", ""},
        {"", ""},
        {"no breaks", "no breaks"},
    };
    for (const Case& c : cases) {
        char out[32];
        // Without this fill a missing terminator could go unnoticed, above all for the empty
        // results.
        std::memset(out, '#', sizeof(out));
        TK::Remove_CR_LF(c.in, out);
        EXPECT_STREQ(c.expected, out) << c.in;
    }
}
