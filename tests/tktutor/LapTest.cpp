/*
 * Checks TK::CLap, the record of one typing attempt, through its public calls: figures derived
 * from its counters, time and date conversion, copying and clearing, and its stored form. Attempts
 * come from two sources: MakeLap drives the counting calls on a new object, while LAP_V2 is a
 * record built field by field that Serialize reads from a stream. Serialize also writes when given
 * an output stream, so a record can be read, written back and compared byte for byte. Several
 * tests reuse one CLap for successive reads, which also shows that a read replaces what the object
 * held.
 */
#include "tests/support/Bytes.h"
#include "tests/tktutor/RecordChecks.h"

#include "tkbase/Serialize.h"
#include "tktutor/model/Lap.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using TKTest::CRecordBytes;
using TKTest::Hex;

namespace {

// An attempt with the given counters and time.
TK::CLap MakeLap(int good, int bad, int goodWords, unsigned short seconds)
{
    TK::CLap lap;
    for (int i = 0; i < good; ++i)
        lap.AddGoodChar();
    for (int i = 0; i < bad; ++i)
        lap.AddBadChar();
    for (int i = 0; i < goodWords; ++i)
        lap.AddGoodWord();
    lap.SetTotalTime(seconds);
    return lap;
}

// The attempt of the fixtures below: 10 good, 1 bad, 2 good and 1 bad word,
// 60 s, 30 July 2008, one letter record.
const std::string LAP_V2 = CRecordBytes()
                               .US(2)
                               .US(10).US(1).US(2).US(1).US(60).US(0)
                               .US(2008).US(7).US(30)
                               .US(1).US(1).US(1).US(L'a').US(3).US(1);

} // namespace

TEST(Lap, SpeedIsPerMinuteTruncated)
{
    // Zero seconds must give speed 0, not a division by zero. The count is scaled to a minute
    // before dividing: 7 in 3 s is 420 / 3 = 140, while dividing first would truncate 7 / 3 to 2
    // and give 120. 59 in 61 s is 3540 / 61 = 58.03, so 58.
    const struct {
        int good;
        int goodWords;
        unsigned short seconds;
        unsigned short cpm;
        unsigned short wpm;
    } cases[] = {
        {100, 10, 0, 0, 0},
        {300, 0, 60, 300, 0},
        {0, 59, 61, 0, 58},
        {7, 7, 3, 140, 140},
        {599, 599, 600, 59, 59}, // 59.9 a minute
    };
    for (const auto& c : cases) {
        const TK::CLap lap = MakeLap(c.good, 0, c.goodWords, c.seconds);
        EXPECT_EQ(c.cpm, lap.GetSpeedCPM()) << c.good << " in " << c.seconds;
        EXPECT_EQ(c.wpm, lap.GetSpeedWPM()) << c.goodWords << " in " << c.seconds;
    }
}

TEST(Lap, AccuracyCountsBadAgainstGoodCharacters)
{
    // Bad characters are set against the good ones, not against the total: 1 bad to 7 good loses
    // 14.3 percent and leaves 85.7, expected as 86, where 7 of 8 would be 87.5. No good
    // characters, or more bad than good, gives 0 and never a negative wrapped into the unsigned
    // result.
    const struct {
        int good;
        int bad;
        unsigned short accuracy;
    } cases[] = {
        {0, 0, 0}, {0, 3, 0}, {5, 6, 0}, {7, 1, 86}, {10, 1, 90}, {10, 10, 0}, {10, 0, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.accuracy, MakeLap(c.good, c.bad, 0, 1).GetAccuracy())
            << c.good << " good, " << c.bad << " bad";
}

TEST(Lap, TimeAndDateTexts)
{
    TK::CLap lap;
    lap.SetTotalTime(125);
    SYSTEMTIME time = lap.GetTotalTime();
    EXPECT_EQ(2, time.wMinute);
    EXPECT_EQ(5, time.wSecond);
    lap.SetTotalTime(3 * 3600 + 1); // minutes are not folded into hours
    time = lap.GetTotalTime();
    EXPECT_EQ(0, time.wHour);
    EXPECT_EQ(180, time.wMinute);
    lap.SetTotalTime(0x10000 + 7); // 16 bits kept
    EXPECT_EQ(7, lap.GetTotalTimeSec());

    // The default time and date are no use for a fixed text, so the stored date is loaded. It
    // prints as month, day and two-digit year.
    std::istringstream in(LAP_V2);
    ASSERT_EQ(1, lap.Serialize(in));
    wchar_t date[TK::DATE_TEXT_SIZE];
    lap.GetDate(date);
    EXPECT_STREQ(L"07/30/08", date);

    // The two clock readings happen at different moments, so the finer fields could differ; the
    // year is the part compared.
    lap.SetDate();
    SYSTEMTIME now;
    GetSystemTime(&now);
    EXPECT_EQ(now.wYear, lap.GetDateTime().wYear);
}

TEST(Lap, ClearAndCopy)
{
    std::istringstream in(LAP_V2);
    TK::CLap lap;
    ASSERT_EQ(1, lap.Serialize(in));
    TK::CLap copy;
    copy = lap;
    EXPECT_EQ(10, copy.GetGoodChar());
    EXPECT_EQ(2008, copy.GetDateTime().wYear);
    ASSERT_EQ(1ul, copy.GetpStatLetter()->GetCount());
    EXPECT_EQ(L'a', copy.GetpStatLetter()->Get(0)->GetLetter());
    // Clearing the source must not touch the copy, so after an assignment the two attempts may not
    // share one letter list.
    lap.Clear();
    EXPECT_EQ(0, lap.GetGoodChar());
    EXPECT_EQ(0, lap.GetDateTime().wYear);
    EXPECT_EQ(0ul, lap.GetpStatLetter()->GetCount());
    EXPECT_EQ(1ul, copy.GetpStatLetter()->GetCount());

    // The cleared list must accept new records. Two characters and two marks go in, yet a single
    // record, for 'x', is expected.
    const short marks[] = {1, 0};
    lap.AddStatLetter(L"xy", marks, 1, 2);
    ASSERT_EQ(1ul, lap.GetpStatLetter()->GetCount());
    EXPECT_EQ(L'x', lap.GetpStatLetter()->Get(0)->GetLetter());
}

TEST(Lap, RecordIsByteExactInEveryVersion)
{
    std::istringstream in(LAP_V2);
    TK::CLap lap;
    ASSERT_EQ(1, lap.Serialize(in));
    EXPECT_EQ(10, lap.GetGoodChar());
    EXPECT_EQ(1, lap.GetErrorChar());
    EXPECT_EQ(2, lap.GetGoodWord());
    EXPECT_EQ(1, lap.GetBadWord());
    EXPECT_EQ(60, lap.GetTotalTimeSec());
    EXPECT_EQ(0, lap.GetFreak());
    EXPECT_EQ(7, lap.GetDateTime().wMonth);
    EXPECT_EQ(30, lap.GetDateTime().wDay);
    EXPECT_EQ(0, lap.GetDateTime().wHour);
    EXPECT_EQ(1ul, lap.GetpStatLetter()->GetCount());
    std::ostringstream out;
    lap.Serialize(out);
    EXPECT_EQ(Hex(LAP_V2), Hex(out.str()));

    // Hour, minute and second are not stored.
    lap.SetDate();
    // Today's date makes the bytes differ from run to run, so the size alone is compared.
    std::ostringstream dated;
    lap.Serialize(dated);
    EXPECT_EQ(LAP_V2.size(), dated.str().size());

    // Version 1 has no letter statistics; the freak value is kept.
    const std::string v1 = CRecordBytes()
                               .US(1).US(4).US(0).US(1).US(0).US(9).US(77)
                               .US(2010).US(1).US(2)
                               .US(0xBEEF);
    // The attempt still holds the letter record of the version 2 read, so the count of 0 below
    // shows that a version 1 read empties the list. The trailing 0xBEEF is no part of the record:
    // reading it next proves that Serialize stopped exactly at the record's end.
    std::istringstream in1(v1);
    ASSERT_EQ(1, lap.Serialize(in1));
    EXPECT_EQ(4, lap.GetGoodChar());
    EXPECT_EQ(77, lap.GetFreak());
    EXPECT_EQ(0ul, lap.GetpStatLetter()->GetCount());
    EXPECT_EQ(0xBEEF, TK::SerializeUS(in1));

    // Version 0: nothing more; the attempt is cleared. Newer versions read
    // like the newest known one.
    std::istringstream in0(CRecordBytes().US(0).US(5).Get());
    // The 5 after the version sits where later versions keep the good characters. Getting 0, not 5
    // or the 4 of the previous read, shows that it is ignored and the old values are dropped.
    ASSERT_EQ(1, lap.Serialize(in0));
    EXPECT_EQ(0, lap.GetGoodChar());
    EXPECT_EQ(0, lap.GetDateTime().wYear);
    std::string v9 = LAP_V2;
    // Overwriting the first byte raises the version above 2 and leaves the other fields as they
    // were.
    v9[0] = 9;
    std::istringstream in9(v9);
    ASSERT_EQ(1, lap.Serialize(in9));
    EXPECT_EQ(1ul, lap.GetpStatLetter()->GetCount());
}

TEST(Lap, DamagedRecordsAreReported)
{
    // Each call of the callback builds its own CLap, so no result can depend on an earlier input.
    // It hands back Serialize's result, which is 1 for a good record.
    TKTest::ExpectDamageReported(LAP_V2, [](std::istream& in) {
        TK::CLap lap;
        return lap.Serialize(in);
    });
}
