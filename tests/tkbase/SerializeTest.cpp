/*
 * Checks the binary record format: 16-bit and 32-bit values with the lowest byte first, runs of
 * values, and versioned records that end after their first field when it is 0. Errors travel in
 * the stream state: a cut value sets the fail state, and a stream that has failed neither gives
 * nor takes bytes. Many tests put an extra byte behind the data and read it afterwards, to prove
 * that a reader took exactly its own bytes. Memory streams, a file and a buffer without seeking
 * stand for the kinds of source a reader may meet.
 */
#include "tests/support/Bytes.h"
#include "tests/support/TempDir.h"

#include "tkbase/Serialize.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <streambuf>
#include <vector>

using TKTest::Bytes;
using TKTest::Hex;

TEST(Serialize, WritesLittleEndianWhateverTheMachine)
{
    std::ostringstream out;
    TK::SerializeUL(out, 0x12345678ul);
    TK::SerializeUS(out, 0xABCD);
    TK::SerializeUL(out, 0xFFFFFFFFul);
    EXPECT_EQ(Hex(Bytes({0x78, 0x56, 0x34, 0x12, 0xCD, 0xAB, 0xFF, 0xFF, 0xFF, 0xFF})),
              Hex(out.str()));
}

TEST(Serialize, ReadsLowestByteFirst)
{
    std::istringstream in(Bytes({0x78, 0x56, 0x34, 0x12, 0xCD, 0xAB, 0x00, 0x80}));
    EXPECT_EQ(0x12345678ul, TK::SerializeUL(in));
    EXPECT_EQ(0xABCD, TK::SerializeUS(in));
    // With its top bit set the value must stay 32768 and not turn negative.
    EXPECT_EQ(0x8000, TK::SerializeUS(in));
    // All eight bytes are used up, but no read went past them, so not even the end-of-file state
    // is set.
    EXPECT_TRUE(in.good());
}

TEST(Serialize, MissingBytesReadAsZeroAndFailTheStream)
{
    std::istringstream in(Bytes({0x34, 0x12}));
    // The two missing high bytes count as 0: 34 12 gives 0x00001234, and only the stream state
    // tells that the value was cut.
    EXPECT_EQ(0x1234ul, TK::SerializeUL(in));
    EXPECT_TRUE(in.fail());

    std::istringstream one(Bytes({0x7F}));
    EXPECT_EQ(0x7F, TK::SerializeUS(one));
    EXPECT_TRUE(one.fail());

    std::istringstream empty;
    EXPECT_EQ(0, TK::SerializeUS(empty));
    EXPECT_EQ(0ul, TK::SerializeUL(empty));
    EXPECT_TRUE(empty.fail());
}

namespace {

// A stream buffer that can neither seek nor tell how much it holds.
class CPipeBuffer : public std::streambuf {
public:
    // Seeking is not overridden, and the standard base class answers each seek with failure, which
    // makes the remaining length unknowable.
    explicit CPipeBuffer(const std::string& bytes) : m_Bytes(bytes), m_nNext(0) {}

protected:
    int_type underflow() override
    {
        if (m_nNext >= m_Bytes.size())
            return traits_type::eof();
        m_chCurrent = m_Bytes[m_nNext++];
        // The get area is this single member, so a reader sees one byte at a time and comes back
        // here for each next one. The byte must be a member because the stream keeps pointing at
        // it after the return.
        setg(&m_chCurrent, &m_chCurrent, &m_chCurrent + 1);
        // The conversion keeps a byte of 0xFF apart from the end-of-file value.
        return traits_type::to_int_type(m_chCurrent);
    }

private:
    std::string m_Bytes;
    size_t m_nNext;
    char m_chCurrent = 0;
};

} // namespace

TEST(Serialize, StreamHoldsComparesCountsWithWhatRemains)
{
    std::istringstream in(std::string(10, 'x') + "y");
    // Three of eleven characters are skipped, so eight remain: asking for 8 succeeds and for 9
    // fails.
    in.ignore(3);
    EXPECT_TRUE(TK::StreamHolds(in, 0));
    EXPECT_TRUE(TK::StreamHolds(in, 8));
    EXPECT_FALSE(TK::StreamHolds(in, 9));
    // The low 32 bits of this count are all 0, so a count cut to 32 bits would wrongly pass as 0.
    EXPECT_FALSE(TK::StreamHolds(in, 1ull << 40));
    in.ignore(7);
    EXPECT_EQ('y', in.get()); // asking moved nothing
    EXPECT_FALSE(TK::StreamHolds(in, 1));

    // A file larger than the stream's buffer.
    TKTest::CTempDir dir;
    const std::wstring path = dir.File(L"big.bin");
    ASSERT_TRUE(TKTest::WriteFileBytes(path, std::string(5000, 'a') + "b"));
    std::ifstream file(path.c_str(), std::ios::in | std::ios::binary);
    ASSERT_TRUE(file.is_open());
    file.ignore(100);
    // 5001 bytes less the 100 skipped leave 4901, more than the stream has to hold in its buffer
    // at once.
    EXPECT_TRUE(TK::StreamHolds(file, 4901));
    EXPECT_FALSE(TK::StreamHolds(file, 4902));
    file.ignore(4900);
    EXPECT_EQ('b', file.get());

    // A stream that cannot tell is given the benefit of the doubt.
    CPipeBuffer pipe("ab");
    std::istream piped(&pipe);
    // Only two bytes are there. A true answer is therefore no promise, and a reader must still
    // check the stream after reading.
    EXPECT_TRUE(TK::StreamHolds(piped, 1000));

    std::istringstream failed("abc");
    failed.setstate(std::ios::failbit);
    // Three characters remain, but a failed stream could not deliver them.
    EXPECT_FALSE(TK::StreamHolds(failed, 1));
}

TEST(Serialize, RecordDamagedFailsTheStream)
{
    std::istringstream in("abc");
    EXPECT_EQ(0, TK::RecordDamaged(in));
    EXPECT_TRUE(in.fail());
}

TEST(Serialize, RunsOfValuesAreLikeSingleValues)
{
    const unsigned short values[] = {0x1234, 0x00FF, 0xFF00};
    std::ostringstream out;
    TK::SerializeUS(out, values, 3);
    EXPECT_EQ(Hex(Bytes({0x34, 0x12, 0xFF, 0x00, 0x00, 0xFF})), Hex(out.str()));

    // The extra byte is left over after the three values and becomes the cut run below.
    std::istringstream in(out.str() + "\x01");
    unsigned short back[4] = {9, 9, 9, 9};
    EXPECT_EQ(3u, TK::SerializeUS(in, back, 3));
    EXPECT_EQ(0xFF00, back[2]);
    EXPECT_TRUE(in.good());
    // A cut run: the values read whole, the rest 0, the stream failed.
    EXPECT_EQ(0u, TK::SerializeUS(in, back, 2));
    // Half a value is dropped here: the byte 01 does not survive as 1, unlike in a single read,
    // which keeps its low byte. The zeros also replace the values of the run before.
    EXPECT_EQ(0, back[0] | back[1]);
    EXPECT_TRUE(in.fail());
}

TEST(Serialize, VersionedRecordsStopAtVersionZero)
{
    // Version 0: nothing past it is read.
    std::istringstream zero(Bytes({0x00, 0x00, 0x07, 0x00}));
    unsigned short fields[3] = {9, 9, 9};
    // The result counts the fields really read, here the version alone; the other fields are set
    // to 0 over the old nines.
    EXPECT_EQ(1u, TK::SerializeVersioned(zero, fields, 3));
    EXPECT_EQ(0, fields[0] | fields[1] | fields[2]);
    // The 7 is still in the stream, so only the two bytes of the version were taken.
    EXPECT_EQ(7, TK::SerializeUS(zero));

    // A version of 256 has a zero low byte and is no version 0.
    std::istringstream high(Bytes({0x00, 0x01, 0x05, 0x00, 0x06, 0x00, 0x08}));
    EXPECT_EQ(3u, TK::SerializeVersioned(high, fields, 3));
    EXPECT_EQ(256, fields[0]);
    EXPECT_EQ(6, fields[2]);
    EXPECT_EQ(8, high.get());

    std::istringstream cut(Bytes({0x01, 0x00, 0x05}));
    // The version was read whole and the second field only by half, so one field counts.
    EXPECT_EQ(1u, TK::SerializeVersioned(cut, fields, 3));
    EXPECT_TRUE(cut.fail());
}

TEST(Serialize, NothingMovesOnAFailedStream)
{
    std::ostringstream out;
    out.setstate(std::ios::failbit);
    TK::SerializeUS(out, 0x4142);
    TK::SerializeUL(out, 1);
    EXPECT_EQ("", out.str());

    std::istringstream in("AB");
    in.setstate(std::ios::failbit);
    EXPECT_EQ(0, TK::SerializeUS(in));
    in.clear();
    // Both bytes are still there after the failed attempt: 'A' is 0x41 and comes first, so it is
    // the low byte.
    EXPECT_EQ(0x4241, TK::SerializeUS(in));
}

TEST(Serialize, VersionedRecordsInBlocksEndWhereTheirRecordsEnd)
{
    // Records of three fields; those of version 0 are their version alone.
    auto records = [](size_t count) {
        // Each third record, starting with the second, has version 0. Five records thus take 6 + 2
        // + 6 + 6 + 2 = 22 bytes, so a reader cannot find the end by multiplying.
        std::vector<std::vector<unsigned short>> list;
        for (size_t i = 0; i < count; ++i)
            list.push_back(i % 3 == 1 ? std::vector<unsigned short>{0}
                                      : std::vector<unsigned short>{1, static_cast<unsigned short>(i), 7});
        return list;
    };
    auto bytesOf = [](const std::vector<std::vector<unsigned short>>& list) {
        std::ostringstream out;
        for (const auto& record : list)
            TK::SerializeUS(out, record.data(), record.size());
        return out.str();
    };
    const struct {
        const char* name;
        size_t count;
        bool pipe; // through a buffer that holds one byte at a time
    } cases[] = {
        {"a few", 5, false},
        {"more than one block", 1500, false},
        {"a few, byte by byte", 5, true},
        {"many, byte by byte", 700, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = records(c.count);
        // The Z marks the end: a reader that fetches whole blocks must not swallow it.
        const std::string bytes = bytesOf(list) + "Z";
        std::istringstream memory(bytes);
        CPipeBuffer pipe(bytes);
        std::istream piped(&pipe);
        std::istream& in = c.pipe ? piped : static_cast<std::istream&>(memory);
        std::vector<std::vector<unsigned short>> taken;
        EXPECT_EQ(c.count, TK::SerializeVersionedRecords<3>(in, c.count, [&](const unsigned short* v) {
                      // For version 0 just the version is kept, so that the copy can equal the
                      // list; the check below sees to it that the other two fields arrive as 0.
                      taken.push_back(v[0] ? std::vector<unsigned short>(v, v + 3)
                                           : std::vector<unsigned short>{v[0]});
                      EXPECT_EQ(0, v[0] ? 0 : v[1] | v[2]);
                      return true;
                  }));
        EXPECT_EQ(list, taken);
        EXPECT_EQ('Z', in.get()) << "nothing past the records is read";

        // Cut inside the last record: the ones before are taken.
        std::istringstream cut(bytes.substr(0, bytes.size() - 3));
        taken.clear();
        // Three bytes less remove the Z and two bytes of the last record. With five records that
        // is the whole version-0 record, with 1500 it is only the last field of three; either way
        // the taker must not see that record.
        EXPECT_EQ(c.count - 1, TK::SerializeVersionedRecords<3>(cut, c.count, [&](const unsigned short* v) {
                      taken.push_back(v[0] ? std::vector<unsigned short>(v, v + 3)
                                           : std::vector<unsigned short>{v[0]});
                      return true;
                  }));
        EXPECT_TRUE(cut.fail());
        EXPECT_EQ(std::vector<std::vector<unsigned short>>(list.begin(), list.end() - 1), taken);

        // A record the taker refuses ends the reading there.
        if (c.count < 2)
            continue;
        std::istringstream refused(bytes);
        size_t offered = 0;
        // The second record is offered but refused, so it is not in the count: two offers, result
        // 1.
        EXPECT_EQ(1u, TK::SerializeVersionedRecords<3>(refused, c.count, [&](const unsigned short*) {
                      return ++offered < 2;
                  }));
        EXPECT_EQ(2u, offered);
    }
}
