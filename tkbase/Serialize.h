// The binary primitives of every data file: little-endian 16- and 32-bit
// unsigned integers, one byte at a time through the stream buffer's get and
// put, with the stream states that istream::get and ostream::put give (no
// byte moves on a stream that is not good; a byte that cannot move fails
// it). They are inline: statistics files hold millions of values, and a
// call into the library per value would cost more than the values.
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

// Runs of 16-bit values, each as SerializeUS writes and reads it.
inline void SerializeUS(std::ostream& out, const unsigned short* values, size_t count)
{
    for (size_t i = 0; i < count && out.good(); ++i)
        SerializeDetail::PutBytes(out, values[i], 2);
}

namespace SerializeDetail {

// Reads up to `count` values; with `versioned`, a first value of 0 ends the
// run. Returns the values read; the others are set to 0.
inline size_t GetRun(std::istream& in, unsigned short* values, size_t count, bool versioned)
{
    std::streambuf* buffer = count ? Readable(in) : nullptr;
    size_t done = 0;
    while (buffer && done < count) {
        const int low = GetByte(in, buffer);
        const int high = low < 0 ? -1 : GetByte(in, buffer);
        if (high < 0)
            break;
        values[done++] = static_cast<unsigned short>(low | high << 8);
        if (versioned && values[0] == 0)
            break;
    }
    for (size_t i = done; i < count; ++i)
        values[i] = 0;
    return done;
}

} // namespace SerializeDetail

// Returns the number of values read whole; the others are 0 and the stream
// failed.
inline size_t SerializeUS(std::istream& in, unsigned short* values, size_t count)
{
    return SerializeDetail::GetRun(in, values, count, false);
}

// Reads a record of `count` 16-bit fields whose first is its version, where
// a version of 0 ends the record. Nothing past the record is read. Returns
// the fields read: 1 for version 0, `count` for a whole record, fewer (the
// stream failed) when the stream ended inside it. Missing fields are 0.
inline size_t SerializeVersioned(std::istream& in, unsigned short* values, size_t count)
{
    return SerializeDetail::GetRun(in, values, count, true);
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
TKBASE_API bool RecordVersionGood(std::istream& in, unsigned short version,
                                  const wchar_t* wrongVersion);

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
    for (unsigned short i = 0; i < count; ++i) {
        typename List::value_type element(new T);
        if (!element->Serialize(in))
            return 0;
        list.push_back(std::move(element));
    }
    return 1;
}

} // namespace TK
