#include "tests/support/LayoutSimulator.h"
#include "tests/support/ShellFileOpRecorder.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "tkbase/TimeText.h"
#include "tktutor/model/Lesson.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const wchar_t US[] = L"00000409";
const wchar_t GERMAN[] = L"00000407";
const wchar_t FRENCH[] = L"0000040C";

// A lesson file `name`.txt in the folder `section` of a fresh folder, and
// a lesson object of that section naming it.
class LessonFile : public ::testing::Test {
protected:
    std::unique_ptr<TK::CLesson> Make(const std::wstring& section, const std::wstring& name,
                                      const std::string& bytes)
    {
        const std::wstring folder = m_Dir.File(section);
        CreateDirectoryW(folder.c_str(), nullptr);
        EXPECT_TRUE(TKTest::WriteFileBytes(folder + L"\\" + name + L".txt", bytes));
        std::unique_ptr<TK::CLesson> lesson(new TK::CLesson);
        lesson->SetFullPath(folder.c_str());
        lesson->SetParentName(section.c_str());
        lesson->SetLessonName(name.c_str(), false);
        lesson->SetLessonNameSys(name.c_str());
        return lesson;
    }
    std::string FileBytes(const std::wstring& section, const std::wstring& name) const
    {
        return TKTest::ReadFileBytes(m_Dir.File(section) + L"\\" + name + L".txt");
    }

    TKTest::CTempDir m_Dir;
};

} // namespace

TEST_F(LessonFile, LoadFoldsLineBreaks)
{
    const struct {
        const char* bytes;
        const char* expected;
    } cases[] = {
        {"one\r\ntwo\r\n", "one two"},
        {"one\r\n\r\ntwo", "one two"},
        {"\nlead", "lead"},
        {"a \nb", "a b"},
        {"no break", "no break"},
    };
    for (const auto& c : cases) {
        auto lesson = Make(L"Text", L"breaks", c.bytes);
        EXPECT_STREQ(c.expected, lesson->GetTextA(0)) << c.bytes;
        EXPECT_EQ(TKTest::Narrow(lesson->GetTextW(0)), c.expected);
        EXPECT_EQ(std::string(c.expected).size(), lesson->GetLength());
    }
}

TEST_F(LessonFile, LoadReplacesTheExtensionAndReportsMissingFiles)
{
    auto lesson = Make(L"Text", L"dotted", "found");
    TK::CLesson other;
    EXPECT_EQ(1, other.Load(m_Dir.File(L"Text").c_str(), L"dotted.old"));
    EXPECT_STREQ(L"found", other.GetTextW(0));
    EXPECT_EQ(0, other.Load(m_Dir.File(L"Text").c_str(), L"missing"));
    EXPECT_STREQ(L"", other.GetTextW(0));
    EXPECT_EQ(0, other.GetLength());
    // Indexes past the end give the end of the text.
    EXPECT_STREQ(L"", lesson->GetTextW(99));
    EXPECT_STREQ("und", lesson->GetTextA(2));
}

// Only the first 8191 bytes are a lesson's text; the cut never splits a
// character (the code page's rule is FitLength's, tested with tkbase).
TEST_F(LessonFile, LongFilesKeepTheirFirst8191Bytes)
{
    std::string bytes(9000, 'x');
    bytes[8190] = 'y';
    bytes[8191] = 'z';
    auto lesson = Make(L"Text", L"long", bytes);
    const std::string text = lesson->GetTextA(0);
    ASSERT_EQ(8191u, text.size());
    EXPECT_EQ('y', text.back());
    EXPECT_EQ(8191u, lesson->GetLength());

    TK::CLesson set;
    set.SetTextA(bytes.c_str());
    EXPECT_EQ(8191u, std::string(set.GetTextA(0)).size());
    set.SetTextW(std::wstring(9000, L'w').c_str());
    EXPECT_EQ(8191u, std::string(set.GetTextA(0)).size());
    EXPECT_EQ(8191u, set.GetLength());
}

TEST_F(LessonFile, SetTextKeepsBothFormsEqual)
{
    TK::CLesson lesson;
    lesson.SetTextA("line\r\nnext\r\n");
    EXPECT_STREQ("line next", lesson.GetTextA(0));
    EXPECT_STREQ(L"line next", lesson.GetTextW(0));
    lesson.SetTextW(L"caf\u00E9\nau lait");
    EXPECT_STREQ(L"caf\u00E9 au lait", lesson.GetTextW(0));
    EXPECT_STREQ("caf\xE9 au lait", lesson.GetTextA(0)); // code page 1252
    TK::CLesson copy(lesson);
    EXPECT_STREQ("caf\xE9 au lait", copy.GetTextA(0));
    lesson.RemoveText();
    EXPECT_STREQ(L"", lesson.GetTextW(0));
    EXPECT_STREQ(L"caf\u00E9 au lait", copy.GetTextW(0));
}

TEST_F(LessonFile, SymbolsAndCounts)
{
    TK::CLesson lesson;
    lesson.SetTextA("abca");
    wchar_t symbols[TK::CLesson::TEXT_SIZE] = {};
    lesson.GetUniSymbols(symbols);
    EXPECT_STREQ(L"abc", symbols);
    // Characters already in the buffer are not added again.
    lesson.SetTextA("dab");
    lesson.GetUniSymbols(symbols);
    EXPECT_STREQ(L"abcd", symbols);
    lesson.SetTextA("abca");
    wchar_t count[TK::NUMBER_TEXT_SIZE];
    EXPECT_EQ(2ul, lesson.GetNumSymbol(L'a', count));
    EXPECT_STREQ(L"2", count);
    EXPECT_EQ(0ul, lesson.GetNumSymbol(L'z', count));
    EXPECT_STREQ(L"0", count);
}

TEST_F(LessonFile, NamesAndKinds)
{
    TK::CLesson lesson;
    EXPECT_EQ(0, lesson.GetSection());
    lesson.SetLessonName(L"Words", true);
    EXPECT_EQ(1, lesson.GetSection());
    lesson.SetSection(2);
    EXPECT_EQ(2, lesson.GetSection());
    lesson.SetLessonName(L"Caf\u00E9", false);
    EXPECT_EQ(0, lesson.GetSection());
    lesson.SetParentName(L"Text");
    lesson.SetParentName(L""); // ignored
    EXPECT_STREQ(L"Text", lesson.GetParentName());
    char narrow[TK::CLesson::TEXT_SIZE];
    lesson.GetParentName(narrow);
    EXPECT_STREQ("Text", narrow);
    lesson.GetName(narrow);
    EXPECT_STREQ("Caf\xE9", narrow);
    // A section node loads nothing.
    EXPECT_STREQ(L"", lesson.GetTextW(0));
}

// Key-code lessons read as the characters of the active layout's keys.
TEST_F(LessonFile, KeyCodeTextsFollowTheActiveLayout)
{
    TKTest::CLayoutSimulator sim({US, GERMAN, FRENCH});
    auto lesson = Make(L"Letter", L"01keys", "01e11e015115");
    // Never read before: the length is already the translated one.
    EXPECT_EQ(4, lesson->GetLength());
    EXPECT_STREQ(L"aAyY", lesson->GetTextW(0));
    EXPECT_STREQ("aAyY", lesson->GetTextA(0));
    // Translated once per loading: a layout change alone changes nothing.
    sim.Activate(GERMAN);
    EXPECT_STREQ(L"aAyY", lesson->GetTextW(0));
    lesson->RemoveText();
    EXPECT_STREQ(L"aAzZ", lesson->GetTextW(0));
    sim.Activate(FRENCH);
    lesson->RemoveText();
    EXPECT_STREQ(L"qQyY", lesson->GetTextW(0));

    // Other sections keep their text as it is.
    auto plain = Make(L"Words", L"codes", "01e11e");
    EXPECT_STREQ(L"01e11e", plain->GetTextW(0));
}

TEST_F(LessonFile, KeyCodeTextsEdgeCases)
{
    TKTest::CLayoutSimulator sim({GERMAN});
    const struct {
        const char* bytes;
        const wchar_t* expected;
    } cases[] = {
        {"01E11E", L"aA"},        // hexadecimal digits of either case
        {"01e1", L"a"},           // an incomplete last group is ignored
        {"01e11", L"a"},
        {"029012", L"^e"},        // a dead key gives its accent, composes nothing
        {"10d012", L"`e"},
        {"02a01e", L"a"},         // a key without a character gives none
        {"01e0zz", L"01e0zz"},    // not hexadecimal: shown as stored
    };
    for (const auto& c : cases) {
        auto lesson = Make(L"Capital", L"edge", c.bytes);
        EXPECT_STREQ(c.expected, lesson->GetTextW(0)) << c.bytes;
    }
}

// A lesson of the longest size asks each key of the system once, and a
// damaged one is tried once per loading, however often it is read.
TEST_F(LessonFile, KeyCodeTranslationCostsOneSystemCallPerKey)
{
    TKTest::CLayoutSimulator sim({GERMAN});
    std::string codes;
    while (codes.size() + 6 + 3 <= TK::CLesson::TEXT_SIZE - 1)
        codes += "01e11e";
    auto whole = Make(L"Letter", L"long", codes.c_str());
    EXPECT_EQ(codes.size() / 3, static_cast<size_t>(whole->GetLength()));
    EXPECT_EQ(2, sim.TranslateCalls());

    auto damaged = Make(L"Letter", L"damaged", (codes + "0zz").c_str());
    for (unsigned long i = 0; i < 100; ++i)
        damaged->GetTextW(i);
    EXPECT_EQ(codes.size() + 3, static_cast<size_t>(damaged->GetLength())) << "shown as stored";
    EXPECT_EQ(4, sim.TranslateCalls());
    damaged->RemoveText();
    damaged->GetTextW(0);
    EXPECT_EQ(6, sim.TranslateCalls()) << "loaded again, tried again";
}

TEST_F(LessonFile, KeyCodeNamesAreRebuiltWithSpaces)
{
    TKTest::CLayoutSimulator sim({US, GERMAN});
    auto lesson = Make(L"DigitSymbol", L"01021024015", "");
    EXPECT_STREQ(L"f j y", lesson->GetName());
    // The name is translated once; the system name stays the file's.
    sim.Activate(GERMAN);
    EXPECT_STREQ(L"f j y", lesson->GetName());
    EXPECT_STREQ(L"01021024015", lesson->GetNameSys());
    auto german = Make(L"DigitSymbol", L"01021024015", "");
    EXPECT_STREQ(L"f j z", german->GetName());

    // At most 128 characters are translated: 255 with the spaces.
    std::wstring longName = L"01";
    for (int i = 0; i < 200; ++i)
        longName += L"01e";
    TK::CLesson big;
    big.SetParentName(L"Letter");
    big.SetLessonName(longName.c_str(), false);
    EXPECT_EQ(255u, std::wstring(big.GetName()).size());

    TK::CLesson bad;
    bad.SetParentName(L"Letter");
    bad.SetLessonName(L"01xyz", false);
    EXPECT_STREQ(L"01xyz", bad.GetName());
}

TEST_F(LessonFile, SaveWritesTheTextOrItsKeyCodes)
{
    TKTest::CLayoutSimulator sim({US, GERMAN});
    auto plain = Make(L"User", L"mine", "old text that is longer");
    plain->SetTextW(L"new\ntext");
    ASSERT_EQ(1, plain->Save());
    EXPECT_EQ("new text", FileBytes(L"User", L"mine"));

    auto digit = Make(L"DigitSymbol", L"01one", "002");
    EXPECT_STREQ(L"1", digit->GetTextW(0));
    ASSERT_EQ(1, digit->Save());
    EXPECT_EQ("002", FileBytes(L"DigitSymbol", L"01one"));

    // Shifted and AltGr characters are keys with Shift; a character on no
    // key becomes 100.
    sim.Activate(GERMAN);
    auto letters = Make(L"Letter", L"01mixed", "");
    letters->GetTextW(0); // recognises the key-code lesson
    letters->SetTextW(L"zZ\u00DF@\u00E9 ");
    ASSERT_EQ(1, letters->Save());
    EXPECT_EQ("015115" "00c" "110" "100" "039", FileBytes(L"Letter", L"01mixed"));
    letters->RemoveText();
    EXPECT_STREQ(L"zZ\u00DFQ", std::wstring(letters->GetTextW(0)).substr(0, 4).c_str());

    // A lesson whose folder does not exist cannot be saved.
    TK::CLesson nowhere;
    nowhere.SetFullPath(m_Dir.File(L"no\\such").c_str());
    nowhere.SetLessonNameSys(L"x");
    EXPECT_EQ(0, nowhere.Save());
}

TEST_F(LessonFile, RenameMovesTheFileOrChangesNothing)
{
    auto lesson = Make(L"User", L"first", "abc");
    Make(L"User", L"taken", "other");
    const std::wstring folder = m_Dir.File(L"User");
    {
        TKTest::CShellFileOpRecorder shell;
        EXPECT_EQ(0, lesson->Rename(folder.c_str(), L"taken"));
        EXPECT_STREQ(L"first", lesson->GetName());
        EXPECT_STREQ(L"first", lesson->GetNameSys());
        EXPECT_EQ("other", FileBytes(L"User", L"taken"));

        lesson->SetSection(2);
        EXPECT_EQ(1, lesson->Rename(folder.c_str(), L"second"));
        EXPECT_STREQ(L"second", lesson->GetName());
        EXPECT_STREQ(L"second", lesson->GetNameSys());
        EXPECT_EQ(0, lesson->GetSection());
        EXPECT_EQ("abc", FileBytes(L"User", L"second"));
        EXPECT_FALSE(TKTest::FileExists(folder + L"\\first.txt"));
        ASSERT_EQ(2u, shell.Calls().size());
        EXPECT_EQ(static_cast<UINT>(FO_RENAME), shell.Calls()[1].func);
        EXPECT_EQ(folder + L"\\first.txt", shell.Calls()[1].from);
        EXPECT_EQ(folder + L"\\second.txt", shell.Calls()[1].to);
        EXPECT_EQ(FOF_ALLOWUNDO, shell.Calls()[1].flags);
    }
    TKTest::CShellFileOpRecorder cancel(0, true);
    EXPECT_EQ(0, lesson->Rename(folder.c_str(), L"third"));
    EXPECT_STREQ(L"second", lesson->GetName());
}

TEST_F(LessonFile, DeleteSendsTheFileToTheRecycleBin)
{
    auto lesson = Make(L"User", L"doomed", "abc");
    const std::wstring folder = m_Dir.File(L"User");
    {
        TKTest::CShellFileOpRecorder cancel(0, true);
        EXPECT_EQ(0, lesson->Delete(folder.c_str()));
        EXPECT_TRUE(TKTest::FileExists(folder + L"\\doomed.txt"));
    }
    TKTest::CShellFileOpRecorder shell;
    EXPECT_EQ(1, lesson->Delete(folder.c_str()));
    EXPECT_FALSE(TKTest::FileExists(folder + L"\\doomed.txt"));
    ASSERT_EQ(1u, shell.Calls().size());
    EXPECT_EQ(static_cast<UINT>(FO_DELETE), shell.Calls()[0].func);
    EXPECT_EQ(folder + L"\\doomed.txt", shell.Calls()[0].from);
    EXPECT_EQ(FOF_ALLOWUNDO, shell.Calls()[0].flags);
    // A file that is not there cannot be deleted.
    EXPECT_EQ(0, lesson->Delete(folder.c_str()));
}
