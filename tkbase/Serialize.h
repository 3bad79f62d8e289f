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

} // namespace TK
