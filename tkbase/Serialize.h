// The binary primitives of every data file: little-endian 16- and 32-bit
// unsigned integers through the stream buffer, single values byte by byte
// and runs and records in blocks, with the stream states that istream::get
// and ostream::put give (no byte moves on a stream that is not good; a byte
// that cannot move fails it). They are inline: statistics files hold
// millions of values, and a call into the library per value would cost more
// than the values.
#pragma once

#include "tkbase/Export.h"

#include <cstddef>
#include <istream>
#include <ostream>

namespace TK {

namespace SerializeDetail {

typedef std::istream::traits_type Traits;

// One byte, or -1 once the stream has ended (the stream is then failed).
inline int GetByte(std::istream& in, std::streambuf* buffer)
{
    const Traits::int_type c = buffer->sbumpc();
    if (c == Traits::eof()) {
        in.setstate(std::ios::eofbit | std::ios::failbit);
        return -1;
    }
    return static_cast<unsigned char>(Traits::to_char_type(c));
}

// The stream's buffer when bytes may move, else null (the stream failed).
inline std::streambuf* Readable(std::istream& in)
{
    std::streambuf* buffer = in.rdbuf();
    if (in.good() && buffer)
        return buffer;
    in.setstate(std::ios::failbit);
    return nullptr;
}

// Writes `count` bytes of `v`, lowest first.
inline void PutBytes(std::ostream& out, unsigned long v, int count)
{
    std::streambuf* buffer = out.rdbuf();
    if (!out.good() || !buffer)
        return;
    for (int i = 0; i < count; ++i, v >>= 8)
        if (buffer->sputc(static_cast<char>(v & 0xFF)) == Traits::eof()) {
            out.setstate(std::ios::badbit);
            return;
        }
}

// Reads `count` bytes, lowest first; missing bytes count as 0.
inline unsigned long GetBytes(std::istream& in, int count)
{
    std::streambuf* buffer = Readable(in);
    unsigned long v = 0;
    for (int i = 0; buffer && i < count; ++i) {
        const int c = GetByte(in, buffer);
        if (c < 0)
            break;
        v |= static_cast<unsigned long>(c) << (8 * i);
    }
    return v;
}

} // namespace SerializeDetail

// Writes v & 0xFF, then v >> 8.
inline void SerializeUS(std::ostream& out, unsigned short v)
{
    SerializeDetail::PutBytes(out, v, 2);
}

// Reads two bytes, low byte first. A byte past the end of the stream counts
// as 0; the stream's fail state tells the caller.
inline unsigned short SerializeUS(std::istream& in)
{
    return static_cast<unsigned short>(SerializeDetail::GetBytes(in, 2));
}

// Writes the four bytes of v, lowest first.
inline void SerializeUL(std::ostream& out, unsigned long v)
{
    SerializeDetail::PutBytes(out, v, 4);
}

// Reads four bytes, lowest first; missing bytes count as 0 (see SerializeUS).
inline unsigned long SerializeUL(std::istream& in)
{
    return SerializeDetail::GetBytes(in, 4);
}

namespace SerializeDetail {

// Bytes a run moves through the stream buffer at a time (kept below a
// page, so that the block on the stack needs no probing).
const size_t BLOCK_BYTES = 2048;
// Fields of the longest record read through one small block.
const size_t MAX_RECORD_FIELDS = 32;

inline unsigned short Word(const unsigned char* bytes)
{
    return static_cast<unsigned short>(bytes[0] | bytes[1] << 8);
}

// Reads up to `size` bytes in one call; a short read ends and fails the
// stream. Returns the bytes read.
inline size_t GetBlock(std::istream& in, std::streambuf* buffer, unsigned char* bytes, size_t size)
{
    const std::streamsize got =
        size ? buffer->sgetn(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(size)) : 0;
    const size_t done = got > 0 ? static_cast<size_t>(got) : 0;
    if (done < size)
        in.setstate(std::ios::eofbit | std::ios::failbit);
    return done;
}

// Takes `size` bytes in one copy when the buffer holds them already, so
// that up to `size` of them can be put back; false (nothing taken) when it
// does not.
inline bool GetHeld(std::streambuf* buffer, unsigned char* bytes, size_t size)
{
    // Once sgetc has filled the buffer, in_avail counts the bytes it holds.
    if (Traits::eq_int_type(buffer->sgetc(), Traits::eof()) ||
        buffer->in_avail() < static_cast<std::streamsize>(size))
        return false;
    return buffer->sgetn(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(size)) ==
           static_cast<std::streamsize>(size);
}

// Puts back the last `count` bytes that GetHeld took; a buffer that cannot
// fails the stream, which no longer stands where the record ended.
inline void PutBack(std::istream& in, std::streambuf* buffer, size_t count)
{
    for (; count > 0; --count)
        if (Traits::eq_int_type(buffer->sungetc(), Traits::eof())) {
            in.setstate(std::ios::failbit);
            return;
        }
}

} // namespace SerializeDetail

// Runs of 16-bit values, each as SerializeUS writes and reads it; the bytes
// move through the stream buffer in blocks.
inline void SerializeUS(std::ostream& out, const unsigned short* values, size_t count)
{
    using namespace SerializeDetail;
    std::streambuf* buffer = out.rdbuf();
    if (!out.good() || !buffer)
        return;
    unsigned char block[BLOCK_BYTES];
    while (count > 0) {
        const size_t piece = count < BLOCK_BYTES / 2 ? count : BLOCK_BYTES / 2;
        for (size_t i = 0; i < piece; ++i) {
            block[2 * i] = static_cast<unsigned char>(values[i] & 0xFF);
            block[2 * i + 1] = static_cast<unsigned char>(values[i] >> 8);
        }
        const std::streamsize size = static_cast<std::streamsize>(2 * piece);
        if (buffer->sputn(reinterpret_cast<const char*>(block), size) != size) {
            out.setstate(std::ios::badbit);
            return;
        }
        values += piece;
        count -= piece;
    }
}

// Returns the number of values read whole; the others are 0 and the stream
// failed.
inline size_t SerializeUS(std::istream& in, unsigned short* values, size_t count)
{
    using namespace SerializeDetail;
    std::streambuf* buffer = count ? Readable(in) : nullptr;
    size_t done = 0;
    unsigned char block[BLOCK_BYTES];
    while (buffer && done < count) {
        const size_t want = count - done < BLOCK_BYTES / 2 ? count - done : BLOCK_BYTES / 2;
        const size_t got = GetBlock(in, buffer, block, 2 * want) / 2;
        for (size_t i = 0; i < got; ++i)
            values[done++] = Word(block + 2 * i);
        if (got < want)
            break;
    }
    for (size_t i = done; i < count; ++i)
        values[i] = 0;
    return done;
}

// Reads `count` records of FIELDS 16-bit values each, whose first is the
// version, where a version of 0 is the whole record; hands each record to
// `bool take(const unsigned short* values)` (a version-0 record with its
// other values 0), which returns false to end the reading there (after
// failing the stream). The bytes move through the stream buffer in blocks,
// but never past the last record: a block asks only for as many bytes as
// the records still to come surely hold. Returns the records taken; fewer
// when the stream ended inside one or `take` ended the reading.
template <size_t FIELDS, typename Take>
size_t SerializeVersionedRecords(std::istream& in, size_t count, Take take)
{
    using namespace SerializeDetail;
    // A known number of fields lets the compiler unroll the loop per record.
    static_assert(FIELDS > 0 && FIELDS <= MAX_RECORD_FIELDS, "records of 1 to 32 fields");
    std::streambuf* buffer = count ? Readable(in) : nullptr;
    if (!buffer)
        return 0;
    const size_t whole = 2 * FIELDS; // bytes of a record with a version
    unsigned char block[BLOCK_BYTES];
    unsigned short values[FIELDS];
    size_t have = 0; // bytes in the block not yet taken
    size_t done = 0;
    // Mostly the buffer holds every record at their longest: one copy, and
    // what records of version 0 did not use goes back.
    const bool held = count * whole <= BLOCK_BYTES && GetHeld(buffer, block, count * whole);
    if (held)
        have = count * whole;
    for (;;) {
        size_t at = 0;
        while (done < count && have - at >= 2) {
            const unsigned short version = Word(block + at);
            const size_t length = version ? whole : 2;
            if (have - at < length)
                break;
            values[0] = version;
            for (size_t i = 1; i < FIELDS; ++i)
                values[i] = version ? Word(block + at + 2 * i) : 0;
            if (!take(static_cast<const unsigned short*>(values)))
                return done;
            at += length;
            ++done;
        }
        if (held) {
            PutBack(in, buffer, have - at);
            return done;
        }
        if (done == count || !in.good())
            return done;
        have -= at;
        for (size_t i = 0; i < have; ++i)
            block[i] = block[at + i];
        // Each record to come holds its version; the next one all its
        // fields once its version says so.
        size_t sure = 2 * (count - done);
        if (have >= 2 && Word(block) != 0)
            sure += whole - 2;
        if (sure > BLOCK_BYTES)
            sure = BLOCK_BYTES;
        have += GetBlock(in, buffer, block + have, sure - have);
    }
}

// Reads a record of `count` 16-bit fields whose first is its version, where
// a version of 0 ends the record. Nothing past the record is read. Returns
// the fields read: 1 for version 0, `count` for a whole record, fewer (the
// stream failed) when the stream ended inside it. Missing fields are 0.
inline size_t SerializeVersioned(std::istream& in, unsigned short* values, size_t count)
{
    using namespace SerializeDetail;
    std::streambuf* buffer = count ? Readable(in) : nullptr;
    for (size_t i = 0; i < count; ++i)
        values[i] = 0;
    if (!buffer)
        return 0;
    unsigned char bytes[2 * MAX_RECORD_FIELDS];
    if (count <= MAX_RECORD_FIELDS && GetHeld(buffer, bytes, 2 * count)) {
        values[0] = Word(bytes);
        if (values[0] == 0) {
            PutBack(in, buffer, 2 * (count - 1));
            return 1;
        }
        for (size_t i = 1; i < count; ++i)
            values[i] = Word(bytes + 2 * i);
        return count;
    }
    if (GetBlock(in, buffer, bytes, 2) < 2)
        return 0;
    values[0] = Word(bytes);
    return values[0] == 0 ? 1 : 1 + SerializeUS(in, values + 1, count - 1);
}

// Damaged records. Every reader of a record returns 1 when it read the whole
// record and 0 when the record was damaged: the stream ended or failed inside
// it, or a count in it asks for more than the rest of the stream can hold.
// A damaged record leaves the stream failed, so enclosing readers stop too.

// True when `in` still holds at least `bytes` bytes, or when that cannot be
// known (a stream that cannot seek). Readers check each count against it
// before they make room for that many elements.
TKBASE_API bool StreamHolds(std::istream& in, unsigned long long bytes);

// Marks `in` as failed and returns 0, a reader's result for a damaged record.
TKBASE_API int RecordDamaged(std::istream& in);

// Whether the body of a record follows the version just read from `in`:
// false when the stream failed inside the version, and for version 0, which
// shows `wrongVersion` in a message box (no owner, empty caption) and marks
// the record damaged as well. The enclosing readers then stop there, so a
// file shows that message once however many of its records are damaged.
// Inline: a statistics file checks millions of versions; the message and
// the damage of a version 0 are RecordVersionZero's, which returns false.
TKBASE_API bool RecordVersionZero(std::istream& in, const wchar_t* wrongVersion);
inline bool RecordVersionGood(std::istream& in, unsigned short version, const wchar_t* wrongVersion)
{
    if (!in)
        return false;
    return version != 0 || RecordVersionZero(in, wrongVersion);
}

// Shows `text` in a message box (no owner, empty caption) unless one was
// shown for this stream already: a file misread after a foreign record
// reports itself once, not once per record that follows.
TKBASE_API void ReportOnce(std::istream& in, const wchar_t* text);
// Whether ReportOnce showed a box for this stream.
TKBASE_API bool Reported(std::istream& in);

// Reads the 16-bit count of a list whose elements take at least
// `elementBytes` each. False (the stream failed) when the count cannot be
// read or the rest of the stream cannot hold that many elements.
inline bool SerializeCount(std::istream& in, unsigned long long elementBytes, unsigned short& count)
{
    count = SerializeUS(in);
    if (in && StreamHolds(in, count * elementBytes))
        return true;
    RecordDamaged(in);
    return false;
}

// Reads `count` records into new elements appended to `list`, each through
// its own `int Serialize(std::istream&)`. A damaged element is dropped and
// ends the list with 0; 1 when all were read whole.
template <typename T, typename List>
int SerializeOwned(std::istream& in, unsigned short count, List& list)
{
    list.reserve(list.size() + count);
    for (unsigned short i = 0; i < count; ++i) {
        typename List::value_type element(new T);
        if (!element->Serialize(in))
            return 0;
        list.push_back(std::move(element));
    }
    return 1;
}

} // namespace TK
