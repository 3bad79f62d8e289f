#include "tkbase/Serialize.h"

#include "tkbase/MsgBox.h"

#include <istream>
#include <ostream>

namespace TK {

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

bool RecordVersionZero(std::istream& in, const wchar_t* wrongVersion)
{
    MsgBox(nullptr, wrongVersion, L"", MB_OK);
    RecordDamaged(in);
    return false;
}

} // namespace TK
