/*
 * Checks TK::CIniTable largely through the bytes that Save writes, because they show the order and
 * kind of the entries, which lookups do not. The table behaves as one ordered list in which a
 * section is an entry too: GetW gives "H" for it, and a lookup by key runs over the whole list
 * without regard to sections. Tests fill a table with Load or with CreateSection and CreateKey,
 * then compare the saved file and the answers of GetW, GetA and Is.
 */
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "tkbase/IniTable.h"
#include "tkbase/Platform.h"

#include <gtest/gtest.h>

#include <string>

using TK::CIniTable;
using TKTest::CTempDir;
using TKTest::ReadFileBytes;
using TKTest::WriteFileBytes;

namespace {

// Loads `bytes` as an INI file and saves the table again: the saved bytes
// show every entry in order, in the form Save writes.
std::string LoadAndSave(const CTempDir& dir, const std::string& bytes, CIniTable& table)
{
    const std::wstring in = dir.File(L"in.ini");
    const std::wstring out = dir.File(L"out.ini");
    EXPECT_TRUE(WriteFileBytes(in, bytes));
    EXPECT_EQ(1, table.Load(in.c_str()));
    EXPECT_EQ(1, table.Save(out.c_str()));
    return ReadFileBytes(out);
}

} // namespace

TEST(IniTable, SaveWritesHeadersKeysAndBlankLinesWithoutFinalLineBreak)
{
    CTempDir dir;
    CIniTable table;
    table.CreateSection("[A]");
    table.CreateKey("k", L"v");
    table.CreateSection(std::string("[B]"));
    table.CreateKey(std::string("m"), std::wstring(L"1 2"));
    const std::wstring path = dir.File(L"t.ini");
    ASSERT_EQ(1, table.Save(path.c_str()));
    EXPECT_EQ("[A]\r\nk = v\r\n\r\n[B]\r\nm = 1 2", ReadFileBytes(path));

    CIniTable loaded(path.c_str());
    EXPECT_STREQ(L"H", loaded.GetW("[A]"));
    EXPECT_STREQ(L"v", loaded.GetW("k"));
    EXPECT_STREQ(L"H", loaded.GetW("[B]"));
    EXPECT_STREQ(L"1 2", loaded.GetW("m"));
    // The same table is loaded a second time; entries that piled up instead of being replaced
    // would appear twice here.
    EXPECT_EQ("[A]\r\nk = v\r\n\r\n[B]\r\nm = 1 2", LoadAndSave(dir, ReadFileBytes(path), loaded));
}

TEST(IniTable, LoadFollowsTheByteRules)
{
    struct Case {
        const char* name;
        std::string file;
        std::string saved; // the table as Save writes it back
    };
    // In "k=value" the byte after the equals sign is dropped as if it were the space, which leaves
    // "alue". On a first line the key is "key " with its space, and Save adds " = ", hence two
    // spaces. In "[A]x = 1" the x goes as the byte after the header and the space is dropped, so
    // the key is empty. In "k = v [x" the bracket opens a header that the line end closes, and the
    // whole line is lost.
    const Case cases[] = {
        {"no space after equals loses the first value byte", "[A]\r\nk=value", "[A]\r\nk = alue"},
        {"spaces in keys are dropped after a header", "[A]\r\ntwo words = v",
         "[A]\r\ntwowords = v"},
        {"a first line keeps the space before equals", "key = value\r\n[A]",
         "key  = value\r\n\r\n[A]"},
        {"spaces inside values stay", "[A]\r\nm = 1  2 3", "[A]\r\nm = 1  2 3"},
        {"the last line needs no line break", "[A]\r\nk = v\r\nm = w", "[A]\r\nk = v\r\nm = w"},
        {"a final line break adds nothing", "[A]\r\nk = v\r\n", "[A]\r\nk = v"},
        {"blank lines are ignored", "[A]\r\n\r\n\r\nk = v\r\n\r\n", "[A]\r\nk = v"},
        {"a line without equals has an empty key", "[A]\r\njust text", "[A]\r\n = justtext"},
        {"a key without value makes no entry", "[A]\r\nkey =\r\n", "[A]"},
        {"an empty value leaves the next key as it is", "[A]\r\nUserPath = \r\nm = 1",
         "[A]\r\nm = 1"},
        {"no space after an empty value either", "[A]\r\nkey =\r\nm = 1", "[A]\r\nm = 1"},
        {"a header left open at the end makes no entry", "[A]\r\nk = v\r\n[Broken",
         "[A]\r\nk = v"},
        {"a line end closes an open header without an entry",
         "[A]\r\nk = v [x\r\nm = w\r\n[B]", "[A]\r\nm = w\r\n\r\n[B]"},
        {"the byte after a header is dropped", "[A]x = 1", "[A]\r\n = 1"},
        {"headers keep their text, spaces dropped after the first line",
         "[First Part]\r\nk = v\r\n[Second Part]\r\nm = w",
         "[First Part]\r\nk = v\r\n\r\n[SecondPart]\r\nm = w"},
        {"an empty file gives an empty table", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTempDir dir;
        CIniTable table;
        EXPECT_EQ(c.saved, LoadAndSave(dir, c.file, table));
    }
}

TEST(IniTable, LineEndsOfEveryKindReadAlike)
{
    const char* const lines[] = {"[A]", "k = v", "Empty = ", "m = 1 2", "", "[B]", "x = y"};
    const char* const ends[] = {"\r\n", "\n", "\r"};
    // The break goes between lines, so the empty line yields two in a row. An empty string marks
    // the first line, which works because "[A]" itself is not empty.
    auto join = [&](const char* end, bool finalEnd) {
        std::string file;
        for (const char* line : lines)
            file += std::string(file.empty() ? "" : end) + line;
        return finalEnd ? file + end : file;
    };
    std::string mixed;
    for (size_t i = 0; i < sizeof lines / sizeof lines[0]; ++i)
        mixed += std::string(i ? ends[i % 3] : "") + lines[i];

    const std::string expected = "[A]\r\nk = v\r\nm = 1 2\r\n\r\n[B]\r\nx = y";
    const std::string files[] = {join("\r\n", false), join("\n", false), join("\r", false),
                                 join("\r\n", true),  join("\n", true),  join("\r", true),
                                 mixed};
    for (const std::string& file : files) {
        SCOPED_TRACE(::testing::PrintToString(file));
        CTempDir dir;
        CIniTable table;
        EXPECT_EQ(expected, LoadAndSave(dir, file, table));
        EXPECT_STREQ(L"1 2", table.GetW("m"));
        // -1 means that there is no such key; an entry with an empty value would give 1 here.
        EXPECT_EQ(-1, table.Is("Empty", L""));
    }
}

TEST(IniTable, OddValuesLeaveEveryOtherKeyIntact)
{
    // Values are stored in the system's ANSI code page, so the umlaut value is only sure to come
    // back where that page is known.
    if (GetACP() != 1252)
        GTEST_SKIP() << "the non-ASCII value is in code page 1252, the system uses " << GetACP();
    const std::wstring longText(255, L'w');
    const struct {
        const char* key;
        std::wstring value;
        bool kept; // an empty value or one with "[" cannot be read back
    } keys[] = {
        {"empty", L"", false},       {"marker", L"H", true},      {"open", L"[x", false},
        {"lead", L"  lead", true},   {"trail", L"trail  ", true}, {"long", longText, true},
        {"umlaut", L"Gr\u00FC\u00DFe", true}, {"last", L"end", true},
    };
    CIniTable table;
    table.CreateSection("[Values]");
    for (const auto& k : keys) {
        table.CreateKey(k.key, k.value.c_str());
        // A neighbour after each odd key shows whether the odd value upset the reading of the next
        // line.
        table.CreateKey(std::string(k.key) + "After", L"next");
    }
    CTempDir dir;
    const std::wstring path = dir.File(L"odd.ini");
    ASSERT_EQ(1, table.Save(path.c_str()));
    CIniTable loaded;
    ASSERT_EQ(1, loaded.Load(path.c_str()));
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        // For "open = [x" the bracket starts a header that ends with the line, so the entry is
        // lost, yet openAfter on the next line is read as usual.
        if (k.kept)
            EXPECT_EQ(k.value, loaded.GetW(k.key));
        else
            EXPECT_EQ(-1, loaded.Is(k.key, k.value));
        EXPECT_EQ(1, loaded.Is(std::string(k.key) + "After", L"next"));
    }
    // The value "H" stays a key's value, however often it is saved.
    const std::wstring again = dir.File(L"again.ini");
    ASSERT_EQ(1, loaded.Save(again.c_str()));
    const std::string bytes = ReadFileBytes(again);
    // GetW gives "H" for a section and for this value alike, so only the saved line tells that the
    // entry is still a key.
    EXPECT_NE(std::string::npos, bytes.find("\r\nmarker = H\r\n")) << bytes;
    CIniTable third(again.c_str());
    EXPECT_STREQ(L"H", third.GetW("marker"));
    EXPECT_STREQ(L"H", third.GetW("[Values]"));
}

TEST(IniTable, LoadedKeysAreFoundAsTheRulesMakeThem)
{
    CTempDir dir;
    CIniTable table;
    LoadAndSave(dir, "key = first\r\n[A]\r\ntwo words = v\r\nnospace=xyz", table);
    EXPECT_STREQ(L"first", table.GetW("key "));
    EXPECT_STREQ(L"", table.GetW("key"));
    EXPECT_STREQ(L"v", table.GetW("twowords"));
    EXPECT_STREQ(L"yz", table.GetW("nospace"));
}

TEST(IniTable, LookupsFindTheFirstEntryAndIgnoreSections)
{
    CIniTable table;
    table.CreateSection("[A]");
    table.CreateKey("k", L"first");
    table.CreateSection("[B]");
    table.CreateKey("k", L"second");
    table.CreateKey("K", L"upper");

    EXPECT_STREQ(L"first", table.GetW("k"));
    EXPECT_STREQ("first", table.GetA(std::string("k")));
    EXPECT_STREQ(L"upper", table.GetW(std::string("K")));
    EXPECT_STREQ(L"H", table.GetW("[A]"));
    EXPECT_STREQ("", table.GetA("[A]"));
    // A missing key reads as empty text, so the getters cannot report it; Is can.
    EXPECT_STREQ(L"", table.GetW("missing"));
    EXPECT_STREQ("", table.GetA("missing"));

    // Is gives 1 for an equal value, 0 for a different one and -1 for no key. The comparison heeds
    // case, and the second k is not considered.
    EXPECT_EQ(1, table.Is("k", L"first"));
    EXPECT_EQ(0, table.Is("k", L"second"));
    EXPECT_EQ(0, table.Is(std::string("k"), L"First"));
    EXPECT_EQ(-1, table.Is("missing", L""));

    // Set changes only the first of two equal keys.
    EXPECT_EQ(1, table.Set("k", L"changed"));
    EXPECT_STREQ(L"changed", table.GetW("k"));
    // GetA was called for k before Set, so a narrow text kept from then would show up here as
    // "first".
    EXPECT_STREQ("changed", table.GetA("k"));
    CTempDir dir;
    const std::wstring path = dir.File(L"t.ini");
    ASSERT_EQ(1, table.Save(path.c_str()));
    const std::string before = ReadFileBytes(path);
    EXPECT_EQ("[A]\r\nk = changed\r\n\r\n[B]\r\nk = second\r\nK = upper", before);

    // A missing key is neither set nor created.
    EXPECT_EQ(0, table.Set(std::string("missing"), std::wstring(L"x")));
    ASSERT_EQ(1, table.Save(path.c_str()));
    EXPECT_EQ(before, ReadFileBytes(path));
}

TEST(IniTable, MissingSettingsAreAppendedAfterTheirNewSection)
{
    CTempDir dir;
    const std::wstring path = dir.File(L"tastiro.ini");
    ASSERT_TRUE(WriteFileBytes(path, "[Wizard]\r\nShowWizard = 0"));
    CIniTable table(path.c_str());
    ASSERT_EQ(-1, table.Is("User", L""));
    // The order matters: both calls append at the end, so without the new header first, User would
    // be saved below [Wizard].
    table.CreateSection("[CurrentUser]");
    table.CreateKey("User", L"Guest");
    ASSERT_EQ(1, table.Save(path.c_str()));
    EXPECT_EQ("[Wizard]\r\nShowWizard = 0\r\n\r\n[CurrentUser]\r\nUser = Guest",
              ReadFileBytes(path));
}

TEST(IniTable, ValuesConvertBetweenAnsiAndWide)
{
    if (GetACP() != 1252)
        GTEST_SKIP() << "the fixture is in code page 1252, the system uses " << GetACP();
    CTempDir dir;
    CIniTable table;
    EXPECT_EQ("[A]\r\nk = Gr\xFC\xDF", LoadAndSave(dir, "[A]\r\nk = Gr\xFC\xDF", table));
    EXPECT_STREQ(L"Gr\u00FC\u00DF", table.GetW("k"));
    ASSERT_EQ(1, table.Set("k", L"\u00E4\u20AC"));
    // In code page 1252 U+00E4 is byte E4, but U+20AC is byte 80, so merely keeping the low byte
    // (AC) would fail.
    EXPECT_STREQ("\xE4\x80", table.GetA("k"));
}

TEST(IniTable, LongFilesAndLongValuesLoadWhole)
{
    // Far more than one 8192-byte block, with a value of 1000 characters.
    std::string file = "[Texts]";
    for (int i = 0; i < 1000; ++i)
        file += "\r\nKey" + std::to_string(i) + " = Text number " + std::to_string(i);
    const std::string longValue(1000, 'x');
    file += "\r\nLong = " + longValue;
    // The file comes to 26796 bytes and so crosses the block borders at 8192, 16384 and 24576. The
    // check stops the test if changed text no longer does enough of that.
    ASSERT_GT(file.size(), 8192u * 2);

    CTempDir dir;
    CIniTable table;
    // The text is built in the form Save writes, so it can serve as its own expected result.
    EXPECT_EQ(file, LoadAndSave(dir, file, table));
    EXPECT_STREQ(L"Text number 0", table.GetW("Key0"));
    EXPECT_STREQ(L"Text number 999", table.GetW("Key999"));
    EXPECT_EQ(std::wstring(1000, L'x'), table.GetW("Long"));
    EXPECT_EQ(longValue, table.GetA("Long"));
}

TEST(IniTable, LoadFailuresKeepTheTable)
{
    CTempDir dir;
    CIniTable table;
    table.CreateKey("kept", L"yes");

    EXPECT_EQ(0, table.Load(dir.File(L"missing.ini").c_str()));
    EXPECT_STREQ(L"yes", table.GetW("kept"));

    // A file above 1 MiB is refused like a missing one.
    const std::wstring huge = dir.File(L"huge.ini");
    // The size is 1 MiB plus 12 bytes, and the file starts with a readable section and key. Had
    // Load taken them in before refusing, the entry "kept" would be gone.
    ASSERT_TRUE(WriteFileBytes(huge, "[A]\r\nk = v\r\n" + std::string(1024 * 1024, 'x')));
    EXPECT_EQ(0, table.Load(huge.c_str()));
    EXPECT_STREQ(L"yes", table.GetW("kept"));

    // An empty file is read: the table is emptied.
    const std::wstring empty = dir.File(L"empty.ini");
    ASSERT_TRUE(WriteFileBytes(empty, ""));
    EXPECT_EQ(1, table.Load(empty.c_str()));
    EXPECT_EQ(-1, table.Is("kept", L"yes"));
}

TEST(IniTable, SaveFailureLeavesTheOldFile)
{
    CTempDir dir;
    CIniTable table;
    table.CreateKey("k", L"v");
    EXPECT_EQ(0, table.Save(dir.File(L"no folder\\t.ini").c_str()));

    // A target that cannot be replaced (here: a folder) stays as it was.
    const std::wstring folder = dir.File(L"t.ini");
    // Without the folder in place Save could create an ordinary file and succeed, so the test must
    // stop if this fails.
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    EXPECT_EQ(0, table.Save(folder.c_str()));
    EXPECT_TRUE(GetFileAttributesW(folder.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(IniTable, CopiesAreIndependent)
{
    CIniTable table;
    table.CreateSection("[A]");
    table.CreateKey("k", L"v");
    CIniTable copy(table);
    CIniTable assigned;
    // The entry present beforehand shows that assignment replaces the list and does not add to it.
    assigned.CreateKey("other", L"x");
    assigned = table;
    // Changed after both copies exist, so storage shared with table would show "changed" in them.
    table.Set("k", L"changed");

    EXPECT_STREQ(L"v", copy.GetW("k"));
    EXPECT_STREQ(L"H", copy.GetW("[A]"));
    EXPECT_STREQ(L"v", assigned.GetW("k"));
    EXPECT_EQ(-1, assigned.Is("other", L"x"));
}
