// The binary primitives of every data file: little-endian 16- and 32-bit
// unsigned integers, one byte at a time through the stream's put and get.
#pragma once

#include "tkbase/Export.h"

#include <iosfwd>

namespace TK {

// Writes v & 0xFF, then v >> 8.
TKBASE_API void SerializeUS(std::ostream& out, unsigned short v);
// Reads two bytes, low byte first. A byte past the end of the stream counts
// as 0; the stream's fail state tells the caller.
TKBASE_API unsigned short SerializeUS(std::istream& in);

// Writes the four bytes of v, lowest first.
TKBASE_API void SerializeUL(std::ostream& out, unsigned long v);
// Reads four bytes, lowest first; missing bytes count as 0 (see SerializeUS).
TKBASE_API unsigned long SerializeUL(std::istream& in);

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

} // namespace TK
