/*
 * Checks a wide string class that owns its buffer and keeps it ended by a zero, even when empty.
 * Sources are wide text, narrow text in the ANSI code page, other strings and the string's own
 * buffer. The binary record is a 16-bit count followed by that many 16-bit units, lowest byte
 * first. Reading a damaged record keeps the whole units that were there and reports the damage
 * through the stream state.
 */
#include "tests/support/Bytes.h"
#include "tests/support/TestText.h"

#include "tkbase/Platform.h"
#include "tkbase/String.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <sstream>
#include <string>

using TK::CString;
using TKTest::Bytes;
using TKTest::Hex;

namespace {

// Built with the string's own length, so a length that disagrees with the terminator shows in a
// comparison.
std::wstring Text(const CString& s)
{
    return std::wstring(s.GetW(), s.GetLength());
}

std::string Written(const CString& s)
{
    std::ostringstream out;
    s.Serialize(out);
    return out.str();
}

} // namespace

TEST(String, DefaultIsAValidEmptyText)
{
    CString s;
    EXPECT_EQ(0u, s.GetLength());
    EXPECT_TRUE(s.IsEmpty());
    ASSERT_NE(nullptr, s.GetW(0));
    EXPECT_EQ(L'\0', *s.GetW(0));
    EXPECT_TRUE(s == L"");
}

TEST(String, EmptySourcesLeaveAValidEmptyString)
{
    CString empty;
    CString s;
    // The text is set to "x" before each empty source, so an assignment that did nothing would be
    // noticed.
    s = L"x";
    s = L"";
    EXPECT_TRUE(s.IsEmpty());
    s = L"x";
    s = "";
    EXPECT_TRUE(s.IsEmpty());
    s = L"x";
    s = empty;
    EXPECT_TRUE(s.IsEmpty());
    s = L"x";
    // A bare nullptr would fit both the wide and the narrow overload; the cast picks one.
    s = static_cast<const wchar_t*>(nullptr);
    EXPECT_TRUE(s.IsEmpty());
    s = L"x";
    s = static_cast<const char*>(nullptr);
    EXPECT_TRUE(s.IsEmpty());
    s = L"x";
    s.Empty();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(L'\0', *s.GetW());
}

TEST(String, MadeFromAWideText)
{
    const struct {
        const wchar_t* source;
        const wchar_t* text;
    } cases[] = {{L"02/12/26", L"02/12/26"}, {L"", L""}, {nullptr, L""}};
    for (const auto& c : cases) {
        CString s(c.source);
        EXPECT_STREQ(c.text, s.GetW());
        EXPECT_EQ(std::wcslen(c.text), s.GetLength());
        s = L"changed";
        EXPECT_STREQ(L"changed", s.GetW()) << "a valid buffer of its own";
    }
}

TEST(String, CopiesOwnTheirText)
{
    CString a;
    a = L"lesson";
    CString b(a);
    CString c;
    c = a;
    *a.Data(0) = L'L';
    // The write through Data() reaches only this object; a shared buffer would change the copies
    // too.
    EXPECT_EQ(L"Lesson", Text(a));
    EXPECT_EQ(L"lesson", Text(b));
    EXPECT_EQ(L"lesson", Text(c));
    EXPECT_EQ(L"sson", std::wstring(b.GetW(2)));
}

TEST(String, ComparesUnitForUnit)
{
    CString a, b;
    a = L"Abc";
    b = L"Abc";
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == L"Abc");
    EXPECT_FALSE(a != L"Abc");
    EXPECT_TRUE(a != L"abc");
    EXPECT_TRUE(a != L"Ab");
    b = L"Abcd";
    EXPECT_TRUE(a != b);
}

TEST(String, AssignmentFromItselfKeepsTheText)
{
    CString s;
    s = L"keyboard";
    s = s;
    EXPECT_EQ(L"keyboard", Text(s));
    // The source points into the buffer about to be replaced, so it has to be copied before that
    // buffer is freed or overwritten.
    s = s.GetW();
    EXPECT_EQ(L"keyboard", Text(s));
    // Source and target overlap here: the text from unit 3 of "keyboard" on is "board".
    s = s.GetW(3);
    EXPECT_EQ(L"board", Text(s));
    s = s.GetW(s.GetLength());
    EXPECT_TRUE(s.IsEmpty());
}

TEST(String, NarrowTextConvertsFromTheAnsiCodePage)
{
    // Wine here runs with the Western code page; the bytes below are
    // letters of it.
    ASSERT_EQ(1252u, GetACP());
    CString s;
    // The literal is split because the 'e' is a hexadecimal digit and would otherwise become part
    // of the escape before it.
    s = "Gr\xFC\xDF" "e \x80";
    EXPECT_EQ(L"Gr\u00fc\u00dfe \u20ac", Text(s));
}

TEST(String, LongNarrowTextIsCutToItsFirst8191Bytes)
{
    struct {
        size_t bytes;
        size_t expected;
    } const cases[] = {{8190, 8190}, {8191, 8191}, {8192, 8191}, {9000, 8191}, {100000, 8191}};
    for (const auto& c : cases) {
        // In code page 1252 each byte becomes one unit, so byte counts and text lengths can be
        // compared directly. The 'a' in front shows that the cut is made at the end.
        std::string narrow(c.bytes, '\xE9');
        narrow[0] = 'a';
        CString s;
        s = narrow.c_str();
        ASSERT_EQ(c.expected, s.GetLength()) << c.bytes << " bytes";
        EXPECT_EQ(L'a', *s.GetW(0));
        EXPECT_EQ(L'\u00e9', *s.GetW(static_cast<unsigned>(c.expected - 1)));
    }
}

TEST(String, RecordIsCountThenUnits)
{
    CString s;
    s = L"abc";
    EXPECT_EQ(Hex(Bytes({0x03, 0x00, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00})), Hex(Written(s)));
    s.Empty();
    EXPECT_EQ(Hex(Bytes({0x00, 0x00})), Hex(Written(s)));
    // Outside the 16-bit range: two surrogate units, each counted.
    s = L"\u00e4\U0001F600";
    // U+1F600 less 0x10000 is 0xF600, which splits into the units D83D and DE00; with the first
    // letter the count is 3.
    EXPECT_EQ(Hex(Bytes({0x03, 0x00, 0xE4, 0x00, 0x3D, 0xD8, 0x00, 0xDE})), Hex(Written(s)));
}

TEST(String, ReadsItsRecord)
{
    std::istringstream in(Bytes({0x03, 0x00, 0x61, 0x00, 0x62, 0x00, 0x63, 0x00, 0x00, 0x00}));
    CString s;
    s.Serialize(in);
    EXPECT_EQ(L"abc", Text(s));
    EXPECT_EQ(3u, s.GetLength());
    s.Serialize(in);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_TRUE(in.good());
}

TEST(String, TextOf70000UnitsKeepsCountModulo65536)
{
    std::wstring text(70000, L'x');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<wchar_t>(L'a' + i % 26);
    CString s;
    s = text.c_str();
    const std::string bytes = Written(s);
    // 70000 - 65536 = 4464. The units must be limited to the same number as the count, or a reader
    // would take the surplus for the next record.
    ASSERT_EQ(2u + 2u * 4464u, bytes.size());
    EXPECT_EQ(Hex(Bytes({0x70, 0x11})), Hex(bytes.substr(0, 2))); // 4464
    EXPECT_EQ(Hex(Bytes({0x61, 0x00, 0x62, 0x00})), Hex(bytes.substr(2, 4)));

    std::istringstream in(bytes);
    CString back;
    back.Serialize(in);
    // It is the start of the text that survives. The last 4464 units would begin with another
    // letter, as 65536 is no multiple of 26.
    EXPECT_EQ(text.substr(0, 4464), Text(back));
}

TEST(String, TruncatedRecordGivesWhatWasReadAndFailsTheStream)
{
    struct {
        std::string bytes;
        const wchar_t* expected;
    } const cases[] = {
        {Bytes({0x03, 0x00, 0x61, 0x00, 0x62}), L"a"},
        {Bytes({0x03, 0x00}), L""},
        {Bytes({0x03}), L""},
        {"", L""},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.bytes);
        CString s;
        // The old text must go even if nothing can be read.
        s = L"old";
        s.Serialize(in);
        // In the first case the lone byte 0x62 is half a unit and is dropped, which leaves "a".
        EXPECT_EQ(std::wstring(c.expected), Text(s)) << Hex(c.bytes);
        EXPECT_EQ(L'\0', *s.GetW(s.GetLength()));
        EXPECT_TRUE(in.fail()) << Hex(c.bytes);
    }
}

// A hostile count: room is made only for the units really there.
TEST(String, CountBeyondTheStreamReadsWhatIsThere)
{
    std::istringstream in(Bytes({0xFF, 0xFF, 0x61, 0x00, 0x62, 0x00, 0x63}));
    CString s;
    s.Serialize(in);
    // The count claims 65535 units, but five bytes hold only two whole ones.
    EXPECT_EQ(L"ab", Text(s));
    EXPECT_TRUE(in.fail());
}
