#include "tests/support/Bytes.h"
#include "tests/support/LayoutSimulator.h"
#include "tests/tktutor/RecordChecks.h"

#include "tkbase/Serialize.h"
#include "tktutor/model/LapList.h"
#include "tktutor/model/LapListLang.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using TKTest::CRecordBytes;
using TKTest::Hex;

namespace {

// A layout list whose clock the test sets.
class CClockLapList : public TK::CLapList {
public:
    __int64 m_nNow = 1000;

protected:
    __int64 GetTime() const override { return m_nNow; }
};

// Attempt records: a finished one (12 good, 1 bad, 30 s, one letter
// record) and a current one whose time is the list's stored time (5 s).
const std::string DONE_LAP = CRecordBytes()
                                 .US(2).US(12).US(1).US(3).US(0).US(30).US(0)
                                 .US(2023).US(11).US(5)
                                 .US(1).US(1).US(1).US(L'k').US(2).US(1);
const std::string CURRENT_LAP = CRecordBytes()
                                    .US(2).US(3).US(0).US(0).US(0).US(5).US(0)
                                    .US(2024).US(1).US(2)
                                    .US(1).US(0);
const std::string EMPTY_LAP = CRecordBytes()
                                  .US(2).US(0).US(0).US(0).US(0).US(0).US(0)
                                  .US(0).US(0).US(0)
                                  .US(1).US(0);

// A layout-attempts record of version 7: one attempt, 5 s of the current
// lap, lesson 3, letter 4, selected lesson 2, French, two marks, course 1.
std::string ListV7(const wchar_t* klid = L"0000040C")
{
    return CRecordBytes()
        .US(7).US(1).Raw(DONE_LAP)
        .US(5).Raw(CURRENT_LAP)
        .US(3).US(4).US(2)
        .Str(klid)
        .US(2).US(0).US(1)
        .US(1);
}

int Read(TK::CLapList& list, const std::string& bytes)
{
    std::istringstream in(bytes);
    return list.Serialize(in);
}

int Read(TK::CLapListLang& lists, const std::string& bytes)
{
    std::istringstream in(bytes);
    return lists.Serialize(in);
}

} // namespace

TEST(LapList, StartsWithItsInitialValues)
{
    TKTest::CLayoutSimulator sim({L"00000407"});
    TK::CLapList list;
    EXPECT_EQ(1ul, list.GetLessonID());
    EXPECT_EQ(0ul, list.GetCourseID());
    EXPECT_EQ(0ul, list.GetLetterIndex());
    EXPECT_EQ(1ul, list.GetSelectLesson());
    EXPECT_STREQ(L"00000407", list.GetKLID());
    EXPECT_EQ(nullptr, list.GetCurLap());
    EXPECT_EQ(nullptr, list.GetpStatError());
    EXPECT_EQ(0ul, list.GetCount());
    EXPECT_EQ(2ul, (list.SetLetterIndex(1), list.GetLetterIndexNext()));
    EXPECT_EQ(2ul, list.GetLetterIndex());
}

TEST(LapList, TimesTheCurrentLapAcrossPauses)
{
    CClockLapList list;
    EXPECT_EQ(0, list.GetCurTotalTime().wSecond); // no current lap
    list.AddGoodChar(); // nothing to count into yet
    EXPECT_EQ(0, list.GetCurGoodChar());

    EXPECT_EQ(1, list.StartLap());
    ASSERT_NE(nullptr, list.GetCurLap());
    EXPECT_NE(0, list.GetCurLap()->GetDateTime().wYear);
    list.m_nNow = 1010;
    list.SetCurTime();
    EXPECT_EQ(10, list.GetCurLap()->GetTotalTimeSec());
    list.m_nNow = 1012;
    list.PauseLap(1);
    list.m_nNow = 1500;
    list.PauseLap(1); // already paused: nothing changes
    list.PauseLap(0);
    list.m_nNow = 1565;
    list.SetCurTime();
    EXPECT_EQ(77, list.GetCurLap()->GetTotalTimeSec());
    const SYSTEMTIME total = list.GetCurTotalTime();
    EXPECT_EQ(1, total.wMinute);
    EXPECT_EQ(17, total.wSecond);

    for (int i = 0; i < 154; ++i)
        list.AddGoodChar();
    list.AddBadChar();
    list.AddGoodWord();
    list.AddBadWord();
    EXPECT_EQ(154, list.GetCurGoodChar());
    EXPECT_EQ(1, list.GetCurBadChar());
    EXPECT_EQ(120, list.GetCurSpeedCPM()); // 154 in 77 s

    // A second pause adds to the time before the first.
    list.m_nNow = 1570; // 82 s typed
    list.PauseLap(1);
    list.m_nNow = 1700;
    list.PauseLap(0);
    list.m_nNow = 1703;
    list.SetCurTime();
    EXPECT_EQ(85, list.GetCurLap()->GetTotalTimeSec());
}

TEST(LapList, EndResetAndDeleteLaps)
{
    CClockLapList list;
    list.StartLap();
    list.AddGoodChar();
    TK::CLap* first = list.GetCurLap();
    list.EndLap();
    ASSERT_EQ(1ul, list.GetCount());
    EXPECT_EQ(first, list.Get(0));
    ASSERT_NE(nullptr, list.GetCurLap());
    EXPECT_NE(first, list.GetCurLap());
    EXPECT_EQ(0, list.GetCurGoodChar());
    // Ending again never appends the same attempt twice.
    list.EndLap();
    ASSERT_EQ(2ul, list.GetCount());
    EXPECT_NE(list.Get(0), list.Get(1));
    EXPECT_EQ(1, list.Get(0)->GetGoodChar());
    EXPECT_EQ(nullptr, list.Get(2));
    EXPECT_EQ(first->GetpStatLetter(), list.GetpStatLetter(0));
    EXPECT_EQ(nullptr, list.GetpStatLetter(2));

    list.AddGoodChar();
    list.ResetStatisticLap();
    ASSERT_NE(nullptr, list.GetCurLap());
    EXPECT_EQ(0, list.GetCurGoodChar());
    EXPECT_NE(0, list.GetCurLap()->GetDateTime().wYear);

    list.ResetLap();
    EXPECT_EQ(nullptr, list.GetCurLap());
    list.ResetStatisticLap(); // without a current lap: nothing to clear
    EXPECT_EQ(nullptr, list.GetCurLap());
    list.m_nNow = 2000;
    list.StartLap();
    list.m_nNow = 2003;
    list.SetCurTime(); // the time before the reset is gone
    EXPECT_EQ(3, list.GetCurLap()->GetTotalTimeSec());

    EXPECT_EQ(0, list.DeleteLap(2));
    EXPECT_EQ(1, list.DeleteLap(0));
    ASSERT_EQ(1ul, list.GetCount());
    EXPECT_EQ(0, list.Get(0)->GetGoodChar());
    EXPECT_EQ(1, list.DeleteLap(0));
    EXPECT_EQ(0, list.DeleteLap(0));
}

TEST(LapList, ErrorMarks)
{
    TK::CLapList list;
    EXPECT_EQ(nullptr, list.NewStatError(0));
    short* marks = list.NewStatError(4);
    ASSERT_NE(nullptr, marks);
    EXPECT_EQ(4ul, list.GetSizeStatError());
    list.AddStatError(2, 1);
    list.AddStatError(4, 1);  // outside: ignored
    list.AddStatError(-1, 1); // outside: ignored
    EXPECT_EQ(1, list.GetpStatError()[2]);
    // The same count keeps the marks; 0 keeps the array; another count
    // starts from zeros.
    EXPECT_EQ(1, list.NewStatError(4)[2]);
    EXPECT_EQ(nullptr, list.NewStatError(0));
    EXPECT_EQ(4ul, list.GetSizeStatError());
    short* other = list.NewStatError(3);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(3ul, list.GetSizeStatError());
    EXPECT_EQ(0, other[0] | other[1] | other[2]);
    EXPECT_EQ(nullptr, list.NewStatError(70000)); // more than a record can hold
    EXPECT_EQ(3ul, list.GetSizeStatError());
    list.ClearStatError();
    EXPECT_EQ(nullptr, list.GetpStatError());
    EXPECT_EQ(0ul, list.GetSizeStatError());

    // The marks and the text go into the current lap's letter statistics.
    CClockLapList typed;
    typed.StartLap();
    typed.NewStatError(3);
    typed.AddStatError(1, 1);
    typed.AddStatLetter(L"aab", typed.GetpStatError(), 1, 2);
    ASSERT_EQ(1ul, typed.GetCurLap()->GetpStatLetter()->GetCount());
    EXPECT_EQ(1, typed.GetCurLap()->GetpStatLetter()->Get(0)->GetError());
}

TEST(LapList, RecordIsByteExactBothWays)
{
    TKTest::CLayoutSimulator sim({L"00000407"});
    TK::CLapList list;
    ASSERT_EQ(1, Read(list, ListV7()));
    ASSERT_EQ(1ul, list.GetCount());
    EXPECT_EQ(12, list.Get(0)->GetGoodChar());
    ASSERT_NE(nullptr, list.GetCurLap());
    EXPECT_EQ(3, list.GetCurGoodChar());
    EXPECT_EQ(5, list.GetCurLap()->GetTotalTimeSec());
    EXPECT_EQ(3ul, list.GetLessonID());
    EXPECT_EQ(4ul, list.GetLetterIndex());
    EXPECT_EQ(2ul, list.GetSelectLesson());
    EXPECT_STREQ(L"0000040C", list.GetKLID());
    ASSERT_EQ(2ul, list.GetSizeStatError());
    EXPECT_EQ(1, list.GetpStatError()[1]);
    EXPECT_EQ(1ul, list.GetCourseID());
    std::ostringstream out;
    list.Serialize(out);
    EXPECT_EQ(Hex(ListV7()), Hex(out.str()));

    // A list without a current lap writes an empty attempt in its place.
    TK::CLapList fresh;
    std::ostringstream empty;
    fresh.Serialize(empty);
    const std::string expected = CRecordBytes()
                                     .US(7).US(0).US(0).Raw(EMPTY_LAP)
                                     .US(1).US(0).US(1).Str(L"00000407")
                                     .US(0).US(0);
    EXPECT_EQ(Hex(expected), Hex(empty.str()));
}

// Older records are read field by field; missing fields keep the values
// of a cleared list.
TEST(LapList, PastTheRecordLimitTheNewestAttemptsAreWritten)
{
    TKTest::CLayoutSimulator sim({L"00000407"});
    CClockLapList list;
    const unsigned long total = 0xFFFF + 2;
    for (unsigned long i = 0; i < total; ++i) {
        list.StartLap();
        // The two oldest have one good character, the newest two.
        for (int c = 0; c < (i < 2 ? 1 : i + 1 == total ? 2 : 0); ++c)
            list.AddGoodChar();
        list.EndLap();
    }
    std::ostringstream out;
    list.Serialize(out);
    TK::CLapList back;
    ASSERT_EQ(1, Read(back, out.str()));
    ASSERT_EQ(0xFFFFul, back.GetCount());
    EXPECT_EQ(0, back.Get(0)->GetGoodChar());
    EXPECT_EQ(2, back.Get(0xFFFE)->GetGoodChar());
}

// Attempt i of a long list: i good characters and i % 5 letter records.
std::string NumberedLap(unsigned i)
{
    CRecordBytes lap;
    lap.US(2).US(i).US(1).US(0).US(0).US(60).US(0).US(2024).US(3).US(i % 28 + 1);
    lap.US(1).US(i % 5);
    for (unsigned k = 0; k < i % 5; ++k)
        lap.US(1).US(L'a' + k).US(k + 2).US(k);
    return lap;
}

std::string NumberedList(unsigned count, unsigned first = 0)
{
    CRecordBytes list;
    list.US(7).US(count);
    for (unsigned i = 0; i < count; ++i)
        list.Raw(NumberedLap(first + i));
    list.US(0).Raw(EMPTY_LAP).US(1).US(0).US(1).Str(L"00000409").US(0).US(0);
    return list;
}

// Attempts read from a file live in the list's own store: deleting them,
// adding typed ones, assigning to them and copying them out must behave as
// for attempts made one by one.
TEST(LapList, AttemptsReadFromAFileCanBeDeletedAddedAndCopied)
{
    const unsigned count = 3000;
    CClockLapList list;
    ASSERT_EQ(1, Read(list, NumberedList(count)));
    ASSERT_EQ(count, list.GetCount());
    TK::CLap copied = *list.Get(7);

    // Keep the even attempts, add typed ones, and give attempt 4 the
    // letters of a typed one (more than it had).
    for (unsigned long i = count; i-- > 0;)
        if (i % 2)
            ASSERT_EQ(1, list.DeleteLap(i));
    const short marks[] = {1, 0, 1, 1};
    for (int n = 0; n < 1000; ++n) {
        list.StartLap();
        list.AddGoodChar();
        list.AddStatLetter(L"xyzw", marks, 1, 2);
        list.EndLap();
    }
    TK::CLap typed;
    typed.AddStatLetter(L"pqrstu", marks, 0, 0);
    *list.Get(2) = typed;

    std::ostringstream out;
    list.Serialize(out);
    TK::CLapList back;
    ASSERT_EQ(1, Read(back, out.str()));
    ASSERT_EQ(count / 2 + 1000, back.GetCount());
    for (unsigned long k = 0; k < back.GetCount(); ++k) {
        const unsigned i = static_cast<unsigned>(2 * k); // the number of a kept attempt
        const TK::CStatLetterList* letters = back.GetpStatLetter(k);
        ASSERT_NE(nullptr, letters);
        if (k == 2) {
            ASSERT_EQ(6ul, letters->GetCount());
            EXPECT_EQ(L'u', letters->Get(5)->GetLetter());
        } else if (k < count / 2) {
            ASSERT_EQ(i, back.Get(k)->GetGoodChar());
            EXPECT_EQ(i % 28 + 1, back.Get(k)->GetDateTime().wDay);
            ASSERT_EQ(i % 5, letters->GetCount()) << "attempt " << i;
            for (unsigned j = 0; j < i % 5; ++j) {
                EXPECT_EQ(L'a' + j, letters->Get(j)->GetLetter());
                EXPECT_EQ(j + 2, letters->Get(j)->GetNumber());
                EXPECT_EQ(j, letters->Get(j)->GetError());
            }
        } else {
            ASSERT_EQ(1, back.Get(k)->GetGoodChar());
            ASSERT_EQ(3ul, letters->GetCount());
            EXPECT_EQ(L'x', letters->Get(0)->GetLetter());
            EXPECT_EQ(L'w', letters->Get(2)->GetLetter());
        }
    }

    // A copy outlives the list and its next reads.
    ASSERT_EQ(1, Read(list, NumberedList(count, 1)));
    EXPECT_EQ(8, list.Get(7)->GetGoodChar());
    list.Clear();
    ASSERT_EQ(1, Read(list, NumberedList(count, 3)));
    EXPECT_EQ(7, copied.GetGoodChar());
    ASSERT_EQ(2ul, copied.GetpStatLetter()->GetCount());
    EXPECT_EQ(L'b', copied.GetpStatLetter()->Get(1)->GetLetter());
    EXPECT_EQ(3, copied.GetpStatLetter()->Get(1)->GetNumber());
}

// A damaged attempt late in a long list: the attempts before it are kept
// and a version-0 letter record shows its message once.
TEST(LapList, ALongDamagedListKeepsTheAttemptsReadWhole)
{
    const std::string good = NumberedList(2000);
    // Attempt 1501 has a letter record; it gets version 0.
    size_t at = 4;
    for (unsigned i = 0; i < 1501; ++i)
        at += NumberedLap(i).size();
    const size_t firstLetter = at + 24;
    ASSERT_EQ(1, static_cast<unsigned char>(good[firstLetter]));
    std::string zero = good;
    zero[firstLetter] = 0;
    {
        TKTest::CMsgBoxRecorder boxes;
        TK::CLapList list;
        EXPECT_EQ(0, Read(list, zero));
        ASSERT_EQ(1501ul, list.GetCount());
        EXPECT_EQ(1500, list.Get(1500)->GetGoodChar());
        EXPECT_EQ(1499ul % 5, list.GetpStatLetter(1499)->GetCount());
        EXPECT_EQ(1u, boxes.Calls().size());
    }
    // Cut inside that letter record: the same attempts, no message.
    TKTest::CMsgBoxRecorder boxes;
    TK::CLapList list;
    EXPECT_EQ(0, Read(list, good.substr(0, firstLetter + 3)));
    EXPECT_EQ(1501ul, list.GetCount());
    EXPECT_EQ(0u, boxes.Calls().size());
}

TEST(LapList, ReadsEveryOlderVersion)
{
    TKTest::CLayoutSimulator sim({L"00000407"});
    struct Case {
        std::string bytes;
        bool hasCurrent;
        unsigned short currentTime;
        unsigned long lesson, letter, selected, course;
        const wchar_t* klid;
        unsigned long marks;
    };
    const Case cases[] = {
        {CRecordBytes().US(1).US(1).Raw(DONE_LAP), false, 0, 1, 0, 1, 0, L"00000407", 0},
        {CRecordBytes().US(2).US(1).Raw(DONE_LAP).US(0), true, 0, 1, 0, 1, 0, L"00000407", 0},
        {CRecordBytes().US(2).US(1).Raw(DONE_LAP).US(7), true, 7, 1, 0, 1, 0, L"00000407", 0},
        {CRecordBytes().US(3).US(1).Raw(DONE_LAP).US(7).Raw(CURRENT_LAP), true, 7, 1, 0, 1, 0,
         L"00000407", 0},
        {CRecordBytes().US(4).US(1).Raw(DONE_LAP).US(7).Raw(CURRENT_LAP)
             .US(409).US(3).US(4).US(2),
         true, 7, 3, 4, 2, 0, L"00000409", 0},
        {CRecordBytes().US(5).US(1).Raw(DONE_LAP).US(7).Raw(CURRENT_LAP)
             .US(3).US(4).US(2).Str(L"0000040A"),
         true, 7, 3, 4, 2, 0, L"0000040A", 0},
        {CRecordBytes().US(6).US(1).Raw(DONE_LAP).US(7).Raw(CURRENT_LAP)
             .US(3).US(4).US(2).Str(L"0000040A").US(3).US(1).US(0).US(1),
         true, 7, 3, 4, 2, 0, L"0000040A", 3},
        {ListV7(), true, 5, 3, 4, 2, 1, L"0000040C", 2},
        // A newer version reads like the newest known one.
        {std::string("\x08", 1) + ListV7().substr(1), true, 5, 3, 4, 2, 1, L"0000040C", 2},
    };
    for (const Case& c : cases) {
        TK::CLapList list;
        list.SetLessonID(9); // reading starts from a cleared list
        ASSERT_EQ(1, Read(list, c.bytes)) << Hex(c.bytes);
        EXPECT_EQ(1ul, list.GetCount());
        ASSERT_EQ(c.hasCurrent, list.GetCurLap() != nullptr) << Hex(c.bytes);
        if (c.hasCurrent) {
            EXPECT_EQ(c.currentTime, list.GetCurLap()->GetTotalTimeSec()) << Hex(c.bytes);
        }
        EXPECT_EQ(c.lesson, list.GetLessonID()) << Hex(c.bytes);
        EXPECT_EQ(c.letter, list.GetLetterIndex()) << Hex(c.bytes);
        EXPECT_EQ(c.selected, list.GetSelectLesson()) << Hex(c.bytes);
        EXPECT_EQ(c.course, list.GetCourseID()) << Hex(c.bytes);
        EXPECT_STREQ(c.klid, list.GetKLID());
        EXPECT_EQ(c.marks, list.GetSizeStatError()) << Hex(c.bytes);
    }
    TK::CLapList zero;
    ASSERT_EQ(1, Read(zero, CRecordBytes().US(0).US(1)));
    EXPECT_EQ(0ul, zero.GetCount());
}

// A lap read from a file is paused; resuming goes on from its stored time.
TEST(LapList, ResumedLapKeepsItsStoredTime)
{
    CClockLapList list;
    ASSERT_EQ(1, Read(list, ListV7()));
    list.m_nNow = 5000;
    list.PauseLap(0);
    list.m_nNow = 5010;
    list.SetCurTime();
    EXPECT_EQ(15, list.GetCurLap()->GetTotalTimeSec());
}

TEST(LapList, DamagedRecordsAreReported)
{
    TKTest::ExpectDamageReported(ListV7(), [](std::istream& in) {
        TK::CLapList list;
        return list.Serialize(in);
    });
    // Hostile counts of attempts or marks stop at once.
    TK::CLapList list;
    EXPECT_EQ(0, Read(list, CRecordBytes().US(7).US(0xFFFF).Raw(DONE_LAP)));
    EXPECT_EQ(0ul, list.GetCount());
    const std::string marks = CRecordBytes()
                                  .US(6).US(0).US(0).Raw(EMPTY_LAP)
                                  .US(1).US(0).US(1).Str(L"x").US(0xFFFF).US(1);
    EXPECT_EQ(0, Read(list, marks));
    EXPECT_EQ(0ul, list.GetSizeStatError());
    // Attempts read whole before the damage are kept.
    const std::string cut = CRecordBytes().US(7).US(2).Raw(DONE_LAP).Raw(DONE_LAP.substr(0, 7));
    EXPECT_EQ(0, Read(list, cut));
    EXPECT_EQ(1ul, list.GetCount());
}

TEST(LapListLang, SelectsOneListPerLayout)
{
    TKTest::CLayoutSimulator sim({L"00000407"});
    TK::CLapListLang lists;
    EXPECT_STREQ(L"00000407", lists.GetKLID());
    // Without a current list the forwarders do nothing.
    lists.SetLessonID(5);
    EXPECT_EQ(0ul, lists.GetLessonID());
    EXPECT_EQ(nullptr, lists.NewStatError(3));
    EXPECT_EQ(nullptr, lists.GetpStatLetter(0));
    EXPECT_EQ(0ul, lists.GetLetterIndexNext());

    // The first list is the active layout's.
    TK::CLapList* german = lists.GetCurrent();
    ASSERT_NE(nullptr, german);
    EXPECT_STREQ(L"00000407", german->GetKLID());
    lists.SetLessonID(5);
    lists.SetCourseID(1);
    lists.SetLetterIndex(7);
    lists.SetSelectLesson(6);
    german->StartLap();
    german->EndLap();

    TK::CLapList* french = lists.SetKLID(L"0000040C");
    ASSERT_NE(nullptr, french);
    EXPECT_NE(german, french);
    EXPECT_EQ(french, lists.GetCurrent());
    EXPECT_EQ(0ul, french->GetCount());
    EXPECT_EQ(1ul, lists.GetLessonID());
    EXPECT_EQ(2ul, lists.GetCount());

    EXPECT_EQ(german, lists.SetKLID(L"00000407"));
    EXPECT_EQ(5ul, lists.GetLessonID());
    EXPECT_EQ(1ul, lists.GetCourseID());
    EXPECT_EQ(7ul, lists.GetLetterIndex());
    EXPECT_EQ(8ul, lists.GetLetterIndexNext());
    EXPECT_EQ(6ul, lists.GetSelectLesson());
    EXPECT_EQ(1ul, german->GetCount());
    EXPECT_EQ(french, lists.GetByKLID(L"0000040C"));
    EXPECT_EQ(nullptr, lists.GetByKLID(L"0000040c")); // compared exactly
    EXPECT_EQ(2ul, lists.GetCount());

    // The forwarders reach the current list.
    ASSERT_NE(nullptr, lists.NewStatError(2));
    lists.AddStatError(0, 1);
    EXPECT_EQ(1, lists.GetpStatError()[0]);
    EXPECT_EQ(2ul, lists.GetSizeStatError());
    lists.ClearStatError();
    EXPECT_EQ(0ul, lists.GetSizeStatError());
    EXPECT_EQ(german->GetpStatLetter(0), lists.GetpStatLetter(0));

    // Selected lesson and lesson ID are kept within a library.
    lists.ReviseLessonID(4, 9);
    EXPECT_EQ(4ul, lists.GetSelectLesson());
    EXPECT_EQ(5ul, lists.GetLessonID());
    lists.ReviseLessonID(10, 2);
    EXPECT_EQ(4ul, lists.GetSelectLesson());
    EXPECT_EQ(2ul, lists.GetLessonID());

    lists.Clear();
    EXPECT_EQ(0ul, lists.GetCount());
    EXPECT_EQ(0ul, lists.GetLessonID());
    sim.Install(L"0000040A");
    sim.Activate(L"0000040A");
    EXPECT_STREQ(L"0000040A", lists.CreateKLIDDef()->GetKLID());
    EXPECT_STREQ(L"0000040A", lists.GetKLID());
}

TEST(LapListLang, RecordIsByteExactInEveryVersion)
{
    TKTest::CLayoutSimulator sim({L"00000407"});
    const std::string v3 = CRecordBytes()
                               .US(3).US(2)
                               .Raw(ListV7(L"00000409"))
                               .Raw(ListV7(L"0000040C"))
                               .Str(L"0000040C");
    TK::CLapListLang lists;
    ASSERT_EQ(1, Read(lists, v3));
    EXPECT_EQ(2ul, lists.GetCount());
    EXPECT_STREQ(L"0000040C", lists.GetKLID());
    EXPECT_EQ(lists.GetByKLID(L"0000040C"), lists.GetCurrent());
    std::ostringstream out;
    lists.Serialize(out);
    EXPECT_EQ(Hex(v3), Hex(out.str()));

    // Version 2 keeps the KLID as a number: 409 is "00000409".
    const std::string v2 = CRecordBytes()
                               .US(2).US(2)
                               .Raw(ListV7(L"00000409"))
                               .Raw(ListV7(L"0000040C"))
                               .US(409);
    ASSERT_EQ(1, Read(lists, v2));
    EXPECT_STREQ(L"00000409", lists.GetKLID());
    EXPECT_EQ(lists.GetByKLID(L"00000409"), lists.GetCurrent());
    EXPECT_EQ(2ul, lists.GetCount());

    // Version 1 sets no KLID: the active layout's list is chosen (here a
    // new one, since the file has none for it).
    const std::string v1 = CRecordBytes().US(1).US(1).Raw(ListV7(L"00000409"));
    ASSERT_EQ(1, Read(lists, v1));
    EXPECT_STREQ(L"00000407", lists.GetKLID());
    EXPECT_STREQ(L"00000407", lists.GetCurrent()->GetKLID());
    EXPECT_EQ(2ul, lists.GetCount());

    // Two lists of one KLID: the first wins.
    const std::string twice = CRecordBytes()
                                  .US(3).US(2)
                                  .Raw(ListV7(L"00000409"))
                                  .Raw(CRecordBytes().US(5).US(0).US(0).Raw(EMPTY_LAP)
                                           .US(8).US(0).US(1).Str(L"00000409"))
                                  .Str(L"00000409");
    ASSERT_EQ(1, Read(lists, twice));
    EXPECT_EQ(3ul, lists.GetLessonID());

    ASSERT_EQ(1, Read(lists, CRecordBytes().US(0).US(4)));
    EXPECT_EQ(0ul, lists.GetCount());
    EXPECT_STREQ(L"00000407", lists.GetKLID());
}

TEST(LapListLang, DamagedRecordsAreReported)
{
    const std::string good = CRecordBytes()
                                 .US(3).US(2)
                                 .Raw(ListV7(L"00000409"))
                                 .Raw(ListV7(L"0000040C"))
                                 .Str(L"0000040C");
    TKTest::ExpectDamageReported(good, [](std::istream& in) {
        TK::CLapListLang lists;
        return lists.Serialize(in);
    });
    TK::CLapListLang lists;
    EXPECT_EQ(0, Read(lists, CRecordBytes().US(3).US(0xFFFF).Raw(ListV7())));
    EXPECT_EQ(0ul, lists.GetCount());
    // The lists read whole before the damage are kept.
    EXPECT_EQ(0, Read(lists, good.substr(0, good.size() - 3)));
    EXPECT_EQ(2ul, lists.GetCount());
}
