/*
 * Checks how TK::CLessonList turns folders on disk into one flat list of entries and how callers
 * move through it. Each test builds a small lesson tree in a temporary folder, loads it with
 * LoadCurrent, which appends one section, or LoadRecursive, which descends into subfolders, and
 * then inspects the entries. Section nodes and lessons share one run of IDs starting at 0, so the
 * stepping calls have to pass over the nodes. Files are set up before loading, because a list does
 * not follow later changes to a folder by itself.
 */
#include "tests/support/LayoutSimulator.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestText.h"

#include "tktutor/model/LessonList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Googletest builds a new fixture object for each test, so m_Dir is a folder of that test's own
// and no files carry over.
class LessonFolders : public ::testing::Test {
protected:
    // CreateDirectoryW makes just the last folder of a path, so parents come first: User, then
    // User\Mine, then User\Mine\Deeper.
    void Folder(const std::wstring& path) { CreateDirectoryW(m_Dir.File(path).c_str(), nullptr); }
    void File(const std::wstring& path, const std::string& bytes = "text")
    {
        // A failed ASSERT_TRUE leaves this helper, not the test that called it; the test runs on
        // with the failure recorded.
        ASSERT_TRUE(TKTest::WriteFileBytes(m_Dir.File(path), bytes));
    }
    std::wstring Root() const { return m_Dir.Path(); }

    TKTest::CTempDir m_Dir;
};

// Entry names in ID order, section nodes in brackets.
std::wstring Names(const TK::CLessonList& list)
{
    std::wstring names;
    for (unsigned long id = 0; id < list.GetCount(); ++id) {
        TK::CLesson* lesson = list.Get(id);
        if (!names.empty())
            names += L",";
        // Any nonzero section value counts as a node, so an entry set to 2 is bracketed like one
        // set to 1.
        names += lesson->GetSection() ? L"[" + std::wstring(lesson->GetName()) + L"]"
                                      : std::wstring(lesson->GetName());
    }
    return names;
}

} // namespace

// The standard library as the program loads it: "Letter" with two files,
// the other sections empty or missing.
TEST_F(LessonFolders, StandardSectionsInLoadOrder)
{
    Folder(L"Letter");
    File(L"Letter\\01024.txt");
    File(L"Letter\\01021.txt");
    Folder(L"Letter\\Sub"); // subfolders are not listed
    Folder(L"Words");
    // Names such as 01024 are an order number, 01, followed by key codes, and translate by the
    // active layout. US English is therefore in place before the list is loaded.
    TKTest::CLayoutSimulator sim({L"00000409"});
    TK::CLessonList list;
    const wchar_t* sections[] = {L"Letter", L"Syllable", L"Capital", L"Words",
                                 L"DigitSymbol", L"Text", L"Addition"};
    // LoadCurrent returns the node of the section it added, even for a missing folder. After the
    // loop this is the node of Addition, entry 8: seven nodes and two lessons take IDs 0 to 8.
    TK::CLesson* addition = nullptr;
    for (const wchar_t* section : sections)
        addition = list.LoadCurrent(Root().c_str(), section);
    ASSERT_NE(nullptr, addition);
    addition->SetSection(2);
    // Key-code names read as their keys' characters (f and j in US English).
    EXPECT_EQ(L"[Letter],f,j,[Syllable],[Capital],[Words],[DigitSymbol],[Text],[Addition]",
              Names(list));
    EXPECT_EQ(2, list.GetSection(8));

    TK::CLesson* first = list.Get(1);
    EXPECT_STREQ(L"Letter", first->GetParentName());
    EXPECT_STREQ(L"01021", first->GetNameSys());
    EXPECT_EQ(m_Dir.File(L"Letter"), first->GetFullPath());

    // The last lesson is entry 2 although the list runs to 8, as everything after it is a node.
    // Stepping back from 5 passes the nodes 4 and 3 to reach 2, and a step with no lesson to go to
    // returns the ID it was given.
    EXPECT_EQ(2ul, list.GetLastID());
    EXPECT_EQ(2ul, list.GetNextID(1));
    EXPECT_EQ(2ul, list.GetNextID(2)); // no lesson after it
    EXPECT_EQ(1ul, list.GetPrevID(2));
    EXPECT_EQ(1ul, list.GetPrevID(1));
    EXPECT_EQ(2ul, list.GetPrevID(5));
    EXPECT_EQ(1ul, list.GetNextID(0));
    EXPECT_EQ(nullptr, list.Get(9));
}

// Lesson IDs must be the same on every machine: names in ascending order
// without regard to case, whatever order the file system gives.
TEST_F(LessonFolders, EntriesComeInNameOrderIgnoringCase)
{
    Folder(L"Text");
    // Created out of order on purpose. Names compare as text, not as numbers, so 10 precedes 9,
    // and the space in "echo 1" sorts before the underscore in "echo_2". With case respected,
    // Charlie would come before bravo.
    const wchar_t* files[] = {L"delta.txt", L"Charlie.txt", L"bravo.txt", L"Alpha.txt",
                              L"echo_2.txt", L"echo 1.txt", L"10.txt", L"9.txt"};
    for (const wchar_t* name : files)
        File(std::wstring(L"Text\\") + name);
    TK::CLessonList list;
    list.LoadCurrent(Root().c_str(), L"Text");
    EXPECT_EQ(L"[Text],10,9,Alpha,bravo,Charlie,delta,echo 1,echo_2", Names(list));
}

TEST_F(LessonFolders, UserLessonsWithTheirFolders)
{
    Folder(L"User");
    File(L"User\\b lesson.txt");
    File(L"User\\A lesson.txt");
    File(L"User\\notes.doc"); // not a lesson
    Folder(L"User\\Mine");
    File(L"User\\Mine\\inner.txt");
    Folder(L"User\\Mine\\Deeper");
    File(L"User\\Mine\\Deeper\\deep.TXT");
    TK::CLessonList list;
    list.SetPathUser(m_Dir.File(L"User").c_str());
    // Unlike LoadCurrent, this adds no node for the starting folder, so entry 0 is a real lesson
    // here.
    EXPECT_EQ(1, list.LoadRecursive(list.GetPathUser(), L"User"));
    // Files and subfolders share one name order, and a subfolder's contents follow its node at
    // once. Deeper sorts before inner.txt, so deep gets ID 4 and inner ID 5. The extension matches
    // in either case, as deep.TXT shows.
    EXPECT_EQ(L"A lesson,b lesson,[Mine],[Deeper],deep,inner", Names(list));
    ASSERT_EQ(6ul, list.GetCount());
    EXPECT_STREQ(L"User", list.Get(0)->GetParentName());
    EXPECT_STREQ(L"Mine", list.Get(5)->GetParentName());
    EXPECT_EQ(m_Dir.File(L"User\\Mine"), list.Get(5)->GetFullPath());
    EXPECT_STREQ(L"Deeper", list.Get(4)->GetParentName());

    // Entry 0 is never the previous lesson.
    EXPECT_EQ(1ul, list.GetPrevID(1));
    EXPECT_EQ(1ul, list.GetNextID(0));
    // Entries 2 and 3 are the nodes Mine and Deeper, so the step from 1 goes to 4, and the step
    // back from 4 to 1.
    EXPECT_EQ(4ul, list.GetNextID(1));
    EXPECT_EQ(1ul, list.GetPrevID(4));
    EXPECT_EQ(5ul, list.GetLastID());
}

TEST_F(LessonFolders, SteppingInSmallLists)
{
    TK::CLessonList list;
    EXPECT_EQ(0ul, list.GetLastID());
    // In an empty list a step returns the ID it was given, even one that names no entry.
    EXPECT_EQ(3ul, list.GetNextID(3));
    list.LoadCurrent(Root().c_str(), L"Missing"); // a section node alone
    EXPECT_EQ(1ul, list.GetCount());
    EXPECT_EQ(0ul, list.GetNextID(0));
    EXPECT_EQ(0ul, list.GetPrevID(0));
    EXPECT_EQ(0ul, list.GetLastID());
    list.Clear();
    EXPECT_EQ(0ul, list.GetCount());
}

TEST_F(LessonFolders, ForwardersReachTheLesson)
{
    Folder(L"Words");
    File(L"Words\\w.txt", "abca\r\n");
    TK::CLessonList list;
    list.LoadCurrent(Root().c_str(), L"Words");
    // Entry 0 is the section node, so the lesson is entry 1. The line break at the end of the file
    // is not part of its text, which leaves 4 characters.
    EXPECT_STREQ(L"abca", list.GetTextW(1, 0));
    EXPECT_STREQ("ca", list.GetTextA(1, 2));
    EXPECT_EQ(4, list.GetLength(1));
    // GetUniSymbols adds to what the buffer already holds, so it must start as an empty string.
    wchar_t symbols[TK::CLesson::TEXT_SIZE] = {};
    list.GetUniSymbols(1, symbols);
    EXPECT_STREQ(L"abc", symbols);
    // The file changed: RemoveText makes the lesson read it again.
    File(L"Words\\w.txt", "new");
    EXPECT_STREQ(L"abca", list.GetTextW(1, 0));
    list.RemoveText(1);
    EXPECT_STREQ(L"new", list.GetTextW(1, 0));
    // Out of range: nothing.
    EXPECT_EQ(nullptr, list.GetTextW(7, 0));
    EXPECT_EQ(nullptr, list.GetTextA(7, 0));
    EXPECT_EQ(0, list.GetLength(7));
    EXPECT_EQ(0, list.GetSection(7));
    // These calls have no result to compare; they must simply return for an ID that is not in the
    // list.
    list.GetUniSymbols(7, symbols);
    list.RemoveText(7);
    list.SetUpdateFlag();
}

TEST_F(LessonFolders, NewLessonCreatesAnEmptyFileAndKeepsAnExistingOne)
{
    TK::CLessonList list;
    // The test makes neither Lessons nor User, so the calls on the list have to create both
    // folders before the file can exist.
    list.SetPathUser(m_Dir.File(L"Lessons\\User").c_str());
    list.NewLesson(L"New.txt");
    EXPECT_TRUE(TKTest::FileExists(m_Dir.File(L"Lessons\\User\\New.txt")));
    EXPECT_EQ("", TKTest::ReadFileBytes(m_Dir.File(L"Lessons\\User\\New.txt")));
    File(L"Lessons\\User\\Kept.txt", "my work");
    list.NewLesson(L"Kept.txt");
    EXPECT_EQ("my work", TKTest::ReadFileBytes(m_Dir.File(L"Lessons\\User\\Kept.txt")));
    EXPECT_EQ(0ul, list.GetCount()); // the caller loads the list again
    EXPECT_EQ(nullptr, list.GetpLangTable());
}
