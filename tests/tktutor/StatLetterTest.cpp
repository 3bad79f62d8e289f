/*
 * Tests the counters of a single letter, then the list that counts letters, either by how often
 * they occur in a text or by which positions are marked as errors. The later tests read and write
 * the list as a binary record of 16-bit values, including records that are damaged or cut short.
 * Lists are compared record by record in order, so those checks cover the sorting as well as the
 * counts.
 */
#include "tests/support/Bytes.h"
#include "tests/support/MsgBoxRecorder.h"
#include "tests/tktutor/RecordChecks.h"

#include "tkbase/Serialize.h"
#include "tktutor/model/StatLetterList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using TKTest::CRecordBytes;
using TKTest::Hex;

namespace {

struct Expected {
    wchar_t letter;
    unsigned short number;
    unsigned short errors;
};

// The size check comes first and leaves this helper when it fails, so Get is not asked for a
// record past the end. It leaves only the helper: the calling test goes on.
void ExpectRecords(const TK::CStatLetterList& list, std::initializer_list<Expected> expected)
{
    ASSERT_EQ(expected.size(), list.GetCount());
    unsigned long i = 0;
    for (const Expected& e : expected) {
        // The index moves on here, which is why the messages below name record i - 1.
        const TK::CStatLetter* record = list.Get(i++);
        EXPECT_EQ(e.letter, record->GetLetter()) << "record " << i - 1;
        EXPECT_EQ(e.number, record->GetNumber()) << "record " << i - 1;
        EXPECT_EQ(e.errors, record->GetError()) << "record " << i - 1;
    }
}

} // namespace

TEST(StatLetter, ValuesAndTheirTexts)
{
    TK::CStatLetter letter;
    EXPECT_EQ(0, letter.GetLetter());
    EXPECT_EQ(0, letter.GetErrorRatio()); // no occurrences
    letter.AddStatLetter(L'x', 3, 1);
    // One error in three occurrences is 33.3 percent, and the whole-number ratio drops the
    // fraction.
    EXPECT_EQ(33, letter.GetErrorRatio());
    wchar_t text[16];
    letter.GetLetter(text);
    EXPECT_STREQ(L"x", text);
    letter.GetNumber(text);
    EXPECT_STREQ(L"3", text);
    letter.GetError(text);
    EXPECT_STREQ(L"1", text);
    letter.GetErrorRatio(text);
    EXPECT_STREQ(L"33", text);
    EXPECT_EQ(0, letter.IsSpace());
    letter.SetLetter(L' ');
    EXPECT_EQ(1, letter.IsSpace());
    letter.SetNumber(0xFFFF);
    // 0xFFFF plus one gives 0, with no stop at the largest value. The errors go from 1 to 2 in the
    // next call and are not touched by the wrap.
    letter.IncNum(); // 16 bits wrap
    letter.IncErrors();
    EXPECT_EQ(0, letter.GetNumber());
    EXPECT_EQ(2, letter.GetError());
}

TEST(StatLetterList, FrequencyFormCountsAndSortsByNumber)
{
    TK::CStatLetterList list;
    // The first argument names the letters to count, the second is the text. The eight characters
    // hold three a, three spaces and two b; a and the space tie, and a stays in front.
    list.AddStatistic(L"ab ", L"a b ab a");
    EXPECT_EQ(8ul, list.GetAllNumber());
    ExpectRecords(list, {{L'a', 3, 0}, {L' ', 3, 0}, {L'b', 2, 0}});

    TK::CStatLetterList six;
    six.AddStatistic(L"ab ", L"ababa ");
    EXPECT_EQ(6ul, six.GetAllNumber());
    ExpectRecords(six, {{L'a', 3, 0}, {L'b', 2, 0}, {L' ', 1, 0}});
    // Record 0 is the a, with 3 of 6 characters.
    EXPECT_DOUBLE_EQ(50.0, six.GetRatioNumber(0));
    wchar_t text[32];
    six.GetRatioNumber(0, text);
    EXPECT_STREQ(L"50.0", text);
    six.GetAllNumber(text);
    EXPECT_STREQ(L"6", text);
    EXPECT_DOUBLE_EQ(0.0, six.GetRatioNumber(3)); // out of range
}

TEST(StatLetterList, RatioMaxLeavesOutTheSpace)
{
    TK::CStatLetterList list;
    list.AddStatistic(L" ab", L"    ab");
    // The four spaces would give 66.7 percent. They are passed over as a maximum but still count
    // in the total, so a and b have 1 of 6 each, not 1 of 2.
    EXPECT_DOUBLE_EQ(100.0 / 6, list.GetRatioMax());
    TK::CStatLetterList empty;
    EXPECT_DOUBLE_EQ(0.0, empty.GetRatioMax());
    empty.AddStatistic(L"", L"");
    // With no text the total is 0 and there is no record 0; the ratio is still expected to be 0.
    EXPECT_DOUBLE_EQ(0.0, empty.GetRatioNumber(0));
}

TEST(StatLetterList, ErrorFormCountsMarkedPositions)
{
    const short marks[] = {0, 1, 0};
    TK::CStatLetterList mistyped;
    // Each mark belongs to the character at the same position, so the second a is the one error.
    // The third argument, 1, leaves out letters without an error, here the b; 0 keeps them, as in
    // the next list. The last argument picks the order: 1 by number, 2 by errors.
    mistyped.AddStatistic(L"aab", marks, 1, 2);
    ExpectRecords(mistyped, {{L'a', 2, 1}});

    TK::CStatLetterList all;
    all.AddStatistic(L"aab", marks, 0, 1);
    ExpectRecords(all, {{L'a', 2, 1}, {L'b', 1, 0}});

    // Sorting by errors keeps equal keys in order of first occurrence.
    const short more[] = {1, 0, 1, 1, 0, 1, 0};
    TK::CStatLetterList byErrors;
    // The a is marked at positions 0 and 5, b at 3 and c at 2. So b and c tie with one error each,
    // and b stays first because it occurs first.
    byErrors.AddStatistic(L"abcbcad", more, 0, 2);
    ExpectRecords(byErrors, {{L'a', 2, 2}, {L'b', 2, 1}, {L'c', 2, 1}, {L'd', 1, 0}});

    // By errors is not by how often a letter occurs, and the other way round.
    const short last[] = {0, 0, 0, 1};
    TK::CStatLetterList rare;
    rare.AddStatistic(L"aaab", last, 0, 2);
    ExpectRecords(rare, {{L'b', 1, 1}, {L'a', 3, 0}});
    const short first[] = {1, 0, 0, 0};
    TK::CStatLetterList often;
    often.AddStatistic(L"abbb", first, 0, 1);
    ExpectRecords(often, {{L'b', 3, 0}, {L'a', 1, 1}});

    // Any other sort kind keeps the order of first occurrence.
    TK::CStatLetterList unsorted;
    unsorted.AddStatistic(L"abcbcad", more, 0, 7);
    ExpectRecords(unsorted, {{L'a', 2, 2}, {L'b', 2, 1}, {L'c', 2, 1}, {L'd', 1, 0}});
}

TEST(StatLetterList, AssignmentCopiesRecordsButNotTheAllNumber)
{
    TK::CStatLetterList source;
    source.AddStatistic(L"ab", L"aab");
    TK::CStatLetterList copy;
    copy.AddStatistic(L"z", L"zzzzz");
    copy = source;
    ExpectRecords(copy, {{L'a', 2, 0}, {L'b', 1, 0}});
    // The total is still that of the five z, although the copied records add up to 3.
    EXPECT_EQ(5ul, copy.GetAllNumber());
}

TEST(StatLetterList, RecordIsByteExactBothWays)
{
    // The list starts with its version and the number of records. Each record then has a version
    // of its own, followed by the letter, its number and its errors.
    const std::string bytes = CRecordBytes()
                                  .US(1).US(2)
                                  .US(1).US(L'a').US(3).US(1)
                                  .US(1).US(0x20AC).US(0xFFFF).US(0);
    std::istringstream in(bytes);
    TK::CStatLetterList list;
    EXPECT_EQ(1, list.Serialize(in));
    ExpectRecords(list, {{L'a', 3, 1}, {0x20AC, 0xFFFF, 0}});
    std::ostringstream out;
    list.Serialize(out);
    EXPECT_EQ(Hex(bytes), Hex(out.str()));

    // Version 0 reads nothing more and leaves the list empty.
    std::istringstream zero(CRecordBytes().US(0).US(5).Get());
    // The list still holds two records from the reading above, so this also shows that old
    // contents are dropped. The 5 stays in the stream and is read below.
    EXPECT_EQ(1, list.Serialize(zero));
    EXPECT_EQ(0ul, list.GetCount());
    EXPECT_EQ(5, TK::SerializeUS(zero));
}

TEST(StatLetterList, CharacterOfVersionZeroEndsTheListWithOneMessage)
{
    // Made before the reading, so that it is in place when the message box comes up.
    TKTest::CMsgBoxRecorder boxes;
    // Five records are announced. The second has version 0 and ends the reading, so the other two
    // zeros bring no further messages and the w is not reached.
    const std::string bytes = CRecordBytes()
                                  .US(1).US(5)
                                  .US(1).US(L'q').US(4).US(2)
                                  .US(0)
                                  .US(0)
                                  .US(0)
                                  .US(1).US(L'w').US(1).US(0);
    std::istringstream in(bytes);
    TK::CStatLetterList list;
    EXPECT_EQ(0, list.Serialize(in));
    ExpectRecords(list, {{L'q', 4, 2}});
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(L"Wrong version file: *.usr", boxes.Calls()[0].text);
    EXPECT_EQ(L"", boxes.Calls()[0].caption);
    EXPECT_EQ(nullptr, boxes.Calls()[0].owner);
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes.Calls()[0].Buttons());
}

TEST(StatLetterList, DamagedRecordsAreReported)
{
    const std::string good = CRecordBytes()
                                 .US(1).US(2)
                                 .US(1).US(L'a').US(3).US(1)
                                 .US(1).US(L'b').US(1).US(0);
    // The list is made anew in each call, so no reading sees records left by another.
    TKTest::ExpectDamageReported(good, [](std::istream& in) {
        TK::CStatLetterList list;
        return list.Serialize(in);
    });

    // A count beyond the stream stops at once, before making any record.
    std::istringstream hostile(CRecordBytes().US(1).US(0xFFFF).US(1).US(L'a').US(1).US(0).Get());
    TK::CStatLetterList list;
    EXPECT_EQ(0, list.Serialize(hostile));
    // One whole record does follow the count, so a reader that stopped only where the data ran out
    // would have 1 here.
    EXPECT_EQ(0ul, list.GetCount());

    // Records read whole before the damage are kept.
    std::istringstream cut(good.substr(0, good.size() - 1));
    // The missing byte belongs to the errors of b, so b is dropped as a whole and a remains.
    EXPECT_EQ(0, list.Serialize(cut));
    ExpectRecords(list, {{L'a', 3, 1}});
}
