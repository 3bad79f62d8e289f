#include "tkbase/Serialize.h"

#include <istream>
#include <ostream>

namespace TK {

namespace {

// One byte of the stream, 0 once it has ended or failed.
unsigned long GetByte(std::istream& in)
{
    std::istream::int_type c = in.get();
    return c == std::istream::traits_type::eof() ? 0 : static_cast<unsigned char>(c);
}

} // namespace

void SerializeUS(std::ostream& out, unsigned short v)
{
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
}

unsigned short SerializeUS(std::istream& in)
{
    unsigned long low = GetByte(in);
    unsigned long high = GetByte(in);
    return static_cast<unsigned short>(low | high << 8);
}

void SerializeUL(std::ostream& out, unsigned long v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.put(static_cast<char>((v >> shift) & 0xFF));
}

unsigned long SerializeUL(std::istream& in)
{
    unsigned long v = 0;
    for (int shift = 0; shift < 32; shift += 8)
        v |= GetByte(in) << shift;
    return v;
}

} // namespace TK
