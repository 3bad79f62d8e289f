// The lesson libraries of the current layout and the document's place in
// them: lesson, character and the typing counters.
#include "tests/app/UserFixtures.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/support/TempDir.h"

#include "app/core/TastiroDoc.h"

#include "tkbase/Files.h"
#include "tkbase/Platform.h"

#include <gtest/gtest.h>

#include <string>

using TKTest::FileExists;
using TKTest::WriteFileBytes;

namespace {

// A program folder with English lessons: Syllable "a1" ("abc") and "a2"
// ("de"), Words "w1" ("ab cd"), an empty Addition section. The standard
// library is then 0 Letter, 1 Syllable, 2 a1, 3 a2, 4 Capital, 5 Words,
// 6 w1, 7 DigitSymbol, 8 Text, 9 Addition. The active layout is US Dvorak
// ("00010409"), whose lessons are the English ones.
class DocPlace : public testing::Test {
protected:
    DocPlace() : m_Layouts({L"00000407"})
    {
        m_Layouts.Install(L"00010409", L"00000409");
        m_Layouts.Activate(L"00010409");
        const std::wstring en = m_Folders.Program() + L"\\Lessons\\LocalLanguage\\En";
        TK::ReviseFolder((en + L"\\Syllable").c_str());
        TK::ReviseFolder((en + L"\\Words").c_str());
        TK::ReviseFolder((en + L"\\Addition").c_str());
        WriteFileBytes(en + L"\\Syllable\\a1.txt", "abc");
        WriteFileBytes(en + L"\\Syllable\\a2.txt", "de");
        WriteFileBytes(en + L"\\Words\\w1.txt", "ab cd");
        m_En = en;
    }

    void AddUserLesson(const wchar_t* name, const char* text)
    {
        TK::ReviseFolder((m_En + L"\\User").c_str());
        WriteFileBytes(m_En + L"\\User\\" + name, text);
    }

    TKTest::CLayoutSimulator m_Layouts;
    TKTest::CAppFolders m_Folders;
    std::wstring m_En;
};

} // namespace

TEST_F(DocPlace, LoadLessonsFillsTheLibrariesOfTheLayout)
{
    CTastiroDoc doc;
    ASSERT_STREQ(L"00010409", doc.GetOptions()->m_KLID.GetW());
    doc.GetCurrent()->SetLessonID(50);
    doc.GetCurrent()->SetSelectLesson(99);
    ASSERT_EQ(1, doc.LoadLessons());

    const TK::CLessonList& standard = *doc.GetStandardLessons();
    const wchar_t* const names[] = {L"Letter", L"Syllable", L"a1", L"a2", L"Capital",
                                    L"Words", L"w1", L"DigitSymbol", L"Text", L"Addition"};
    ASSERT_EQ(10ul, standard.GetCount());
    for (unsigned long i = 0; i < standard.GetCount(); ++i)
        EXPECT_STREQ(names[i], standard.Get(i)->GetName()) << "entry " << i;
    EXPECT_EQ(2, standard.Get(9)->GetSection());
    EXPECT_EQ(1, standard.Get(5)->GetSection());
    EXPECT_EQ(m_En + L"\\Words", standard.Get(6)->GetFullPath());

    // The user's own lessons: the folder is made, and is both libraries'.
    EXPECT_TRUE(FileExists(m_En + L"\\User"));
    EXPECT_EQ(0ul, doc.GetUserLessons()->GetCount());
    EXPECT_EQ(m_En + L"\\User", doc.GetUserLessons()->GetPathUser());
    EXPECT_EQ(m_En + L"\\User", doc.GetStandardLessons()->GetPathUser());

    // Kept within the library: the last lesson, the last entry.
    EXPECT_EQ(6ul, doc.GetLessonID());
    EXPECT_EQ(9ul, doc.GetSelectLesson());
}

TEST_F(DocPlace, OtherLayoutsHaveAFolderOfTheirKlidMadeWhenMissing)
{
    CTastiroDoc doc;
    AddUserLesson(L"mine.txt", "xy");
    doc.SetKLID(L"00000407");
    ASSERT_EQ(1, doc.LoadLessons());
    const std::wstring german = m_Folders.Program() + L"\\Lessons\\LocalLanguage\\00000407";
    EXPECT_TRUE(FileExists(german + L"\\User"));
    EXPECT_EQ(7ul, doc.GetStandardLessons()->GetCount());
    EXPECT_EQ(0ul, doc.GetUserLessons()->GetCount());

    // Back on an English layout, the user's lesson of the En folder.
    doc.SetKLID(L"00000409");
    ASSERT_EQ(1, doc.LoadLessons());
    EXPECT_EQ(10ul, doc.GetStandardLessons()->GetCount());
    ASSERT_EQ(1ul, doc.GetUserLessons()->GetCount());
    EXPECT_STREQ(L"mine", doc.GetUserLessons()->Get(0)->GetNameSys());
}

TEST_F(DocPlace, GetCurrentLessonRepairsIdsPastTheLibrary)
{
    CTastiroDoc doc;
    ASSERT_EQ(1, doc.LoadLessons());
    TK::CLapList* list = doc.GetCurrent();

    // An empty user course: the standard course, lesson 1.
    list->SetCourseID(1);
    list->SetLessonID(7);
    EXPECT_EQ(doc.GetStandardLessons()->Get(1), doc.GetCurrentLesson());
    EXPECT_EQ(0ul, doc.GetCourseID());
    EXPECT_EQ(1ul, doc.GetLessonID());

    // The standard course: lesson 1.
    list->SetLessonID(10);
    EXPECT_EQ(doc.GetStandardLessons()->Get(1), doc.GetCurrentLesson());
    EXPECT_EQ(1ul, doc.GetLessonID());

    // A user course with lessons: lesson 0.
    AddUserLesson(L"u1.txt", "qq");
    ASSERT_EQ(1, doc.LoadLessons());
    list->SetCourseID(1);
    list->SetLessonID(5);
    EXPECT_EQ(doc.GetUserLessons()->Get(0), doc.GetCurrentLesson());
    EXPECT_EQ(1ul, doc.GetCourseID());
    EXPECT_EQ(0ul, doc.GetLessonID());
    EXPECT_STREQ(L"qq", doc.GetTextW());

    // IDs within the library stay.
    list->SetCourseID(0);
    list->SetLessonID(6);
    EXPECT_EQ(doc.GetStandardLessons()->Get(6), doc.GetCurrentLesson());
    EXPECT_EQ(6ul, doc.GetLessonID());
}

TEST_F(DocPlace, TheLetterIndexStaysWithinTheLessonAndWrapsAtItsEnd)
{
    CTastiroDoc doc;
    ASSERT_EQ(1, doc.LoadLessons());
    ASSERT_EQ(1, doc.SetLesson(2));
    EXPECT_EQ(3, doc.GetLessonLength());
    EXPECT_STREQ(L"abc", doc.GetTextW());
    EXPECT_STREQ("abc", doc.GetTextA());

    doc.SetLetterIndex(4);
    EXPECT_EQ(0ul, doc.GetLetterIndex());
    doc.SetLetterIndex(2);
    EXPECT_STREQ(L"c", doc.GetCurrentLetter());
    // At the last character the next one is the terminating zero.
    const wchar_t* next = doc.GetNextLetter();
    ASSERT_NE(nullptr, next);
    EXPECT_EQ(L'\0', *next);
    EXPECT_EQ(doc.GetTextW() + 3, next);
    EXPECT_EQ(3ul, doc.GetLetterIndex());
    // One step further: back to the start.
    EXPECT_STREQ(L"abc", doc.GetNextLetter());
    EXPECT_EQ(0ul, doc.GetLetterIndex());

    // An index past the length, as a file may hold, goes back to 0.
    doc.GetCurrent()->SetLetterIndex(9);
    EXPECT_STREQ(L"abc", doc.GetCurrentLetter());
    EXPECT_EQ(0ul, doc.GetLetterIndex());
    doc.GetCurrent()->SetLetterIndex(9);
    EXPECT_STREQ(L"abc", doc.GetTextW());
    EXPECT_EQ(0ul, doc.GetLetterIndex());
}

TEST_F(DocPlace, NextAndPreviousLessonsStepOverSections)
{
    CTastiroDoc doc;
    ASSERT_EQ(1, doc.LoadLessons());
    doc.SetLesson(3);
    doc.SetLetterIndex(1);
    doc.SetNextLesson();
    EXPECT_EQ(6ul, doc.GetLessonID());
    EXPECT_EQ(0ul, doc.GetLetterIndex());
    doc.SetPrevLesson();
    EXPECT_EQ(3ul, doc.GetLessonID());
    doc.SetPrevLesson();
    EXPECT_EQ(2ul, doc.GetLessonID());

    // Nothing to step through in an empty library.
    doc.SetCourseID(1);
    doc.GetCurrent()->SetLessonID(4);
    doc.SetNextLesson();
    EXPECT_EQ(4ul, doc.GetLessonID());

    wchar_t symbols[TK::CLesson::TEXT_SIZE] = {};
    doc.SetCourseID(0);
    doc.SetLesson(6);
    doc.GetLessonSymbols(symbols);
    EXPECT_STREQ(L"ab cd", symbols);
}

TEST_F(DocPlace, TypingCountersGoToTheCurrentAttemptOfTheLayout)
{
    CTastiroDoc doc;
    ASSERT_EQ(1, doc.LoadLessons());
    doc.SetLesson(2);
    ASSERT_EQ(1, doc.StartLap());
    doc.AddGoodChar();
    doc.AddGoodChar();
    doc.SetLetterIndex(1);
    short* marks = doc.NewStatError();
    ASSERT_NE(nullptr, marks);
    EXPECT_EQ(3ul, doc.GetCurrent()->GetSizeStatError());
    doc.AddBadChar();
    EXPECT_EQ(0, marks[0]);
    EXPECT_EQ(1, marks[1]);
    EXPECT_EQ(0, marks[2]);
    doc.AddGoodWord();
    doc.AddBadWord();
    doc.AddBadWord();
    EXPECT_EQ(2, doc.GetCurGoodChar());
    EXPECT_EQ(1, doc.GetCurBadChar());
    EXPECT_EQ(1, doc.GetCurrent()->GetCurLap()->GetGoodWord());
    EXPECT_EQ(2, doc.GetCurrent()->GetCurLap()->GetBadWord());

    doc.EndLap();
    ASSERT_EQ(1ul, doc.GetCurrent()->GetCount());
    EXPECT_EQ(2, doc.GetCurrent()->Get(0)->GetGoodChar());
    EXPECT_EQ(0, doc.GetCurGoodChar());
    doc.ClearStatError();
    EXPECT_EQ(nullptr, doc.GetCurrent()->GetpStatError());

    // ResetLap drops the attempt and the text, which is read again.
    ASSERT_TRUE(WriteFileBytes(m_En + L"\\Syllable\\a1.txt", "xyzw"));
    EXPECT_STREQ(L"abc", doc.GetTextW());
    doc.ResetLap();
    EXPECT_EQ(nullptr, doc.GetCurrent()->GetCurLap());
    EXPECT_STREQ(L"xyzw", doc.GetTextW());
    EXPECT_EQ(4, doc.GetLessonLength());
}
