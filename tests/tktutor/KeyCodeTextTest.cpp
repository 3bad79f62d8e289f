/*
 * Checks how key presses become three-character text groups, a Shift flag followed by two hex
 * digits of scan code, and back again. Writing and reading are tested apart, then a two-digit
 * order number is put before a run of groups to form a file name. Results of 1 and 0 mean done and
 * refused.
 */
#include "tktutor/model/KeyCodeText.h"

#include <gtest/gtest.h>

#include <string>

TEST(KeyCodeText, GroupsOfOneKeyPress)
{
    const struct {
        unsigned scan;
        bool shift;
        const wchar_t* group;
    } cases[] = {
        {0x1E, false, L"01e"},
        {0x1E, true, L"11e"},
        {0x02, false, L"002"},
        {0xAB, true, L"1ab"},
        {0x139, false, L"039"}, // only the low byte is a scan code of the text
    };
    for (const auto& c : cases) {
        // The x characters fill the buffer, so a missing terminating zero shows up as a wrong
        // string.
        wchar_t group[TK::CKeyCodeText::GROUP_CHARS + 1] = {L'x', L'x', L'x', L'x'};
        TK::CKeyCodeText::WriteGroup(group, c.scan, c.shift);
        EXPECT_STREQ(c.group, group);
    }
}

TEST(KeyCodeText, ReadingGroups)
{
    const struct {
        const wchar_t* text;
        int result;
        unsigned scan;
        bool shift;
    } cases[] = {
        {L"01e", 1, 0x1E, false},
        {L"11E", 1, 0x1E, true},
        {L"x2a", 1, 0x2A, true}, // any flag but 0 is Shift
        {L"0fF024", 1, 0xFF, false},
        {L"0zz", 0, 0, false},
        {L"01", 0, 0, false},
        {L"", 0, 0, false},
    };
    for (const auto& c : cases) {
        unsigned scan = 0;
        bool shift = false;
        EXPECT_EQ(c.result, TK::CKeyCodeText::ReadGroup(c.text, &scan, &shift)) << c.text;
        EXPECT_EQ(c.scan, scan) << c.text;
        EXPECT_EQ(c.shift, shift) << c.text;
    }
}

TEST(KeyCodeText, FileNamesWithTheirOrderPrefix)
{
    wchar_t name[16];
    ASSERT_EQ(1, TK::CKeyCodeText::WriteName(name, 16, 1, L"021024"));
    EXPECT_STREQ(L"01021024", name);
    ASSERT_EQ(1, TK::CKeyCodeText::WriteName(name, 16, 99, L""));
    EXPECT_STREQ(L"99", name);
    // Order 100 has no two-digit form; a name must leave room for its zero.
    EXPECT_EQ(0, TK::CKeyCodeText::WriteName(name, 16, 100, L"021"));
    EXPECT_STREQ(L"", name);
    // "01" and six characters make 8, so with the zero the name needs 9: a size of 8 is refused
    // and 9 is just enough.
    EXPECT_EQ(0, TK::CKeyCodeText::WriteName(name, 8, 1, L"021024"));
    EXPECT_EQ(1, TK::CKeyCodeText::WriteName(name, 9, 1, L"021024"));
}
