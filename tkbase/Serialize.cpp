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

bool StreamHolds(std::istream& in, unsigned long long bytes)
{
    if (bytes == 0)
        return true;
    std::streambuf* buffer = in.rdbuf();
    if (!in || !buffer)
        return false;
    // What the buffer holds answers most checks without a seek.
    const std::streamsize available = buffer->in_avail();
    if (available < 0)
        return false;
    if (static_cast<unsigned long long>(available) >= bytes)
        return true;
    const std::streampos here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    if (here == std::streampos(-1))
        return true;
    const std::streampos end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
    buffer->pubseekpos(here, std::ios::in);
    if (end == std::streampos(-1))
        return true;
    return end >= here && static_cast<unsigned long long>(end - here) >= bytes;
}

int RecordDamaged(std::istream& in)
{
    in.setstate(std::ios::failbit);
    return 0;
}

} // namespace TK
