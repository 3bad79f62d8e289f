/*
 * Guards record readers against damaged input. Counts are checked against the bytes left, damage
 * is passed on through the stream's failbit, and a per-stream flag limits repeated message boxes.
 */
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
    // A negative count means the buffer knows that further reads would fail.
    if (available < 0)
        return false;
    if (static_cast<unsigned long long>(available) >= bytes)
        return true;
    const std::streampos here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
    if (here == std::streampos(-1))
        return true;
    const std::streampos end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
    // Measuring moved the read position to the end, so it is restored before any return.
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

namespace {

// The stream's slot that marks a box shown for it.
int ReportedSlot()
{
    // One slot index serves all streams; each stream's own value there starts at 0.
    static const int slot = std::ios_base::xalloc();
    return slot;
}

} // namespace

void ReportOnce(std::istream& in, const wchar_t* text)
{
    long& shown = in.iword(ReportedSlot());
    if (shown)
        return;
    shown = 1;
    MsgBox(nullptr, text, L"", MB_OK);
}

bool Reported(std::istream& in)
{
    return in.iword(ReportedSlot()) != 0;
}

bool RecordVersionZero(std::istream& in, const wchar_t* wrongVersion)
{
    // This box does not set the ReportOnce flag, so Reported is unaffected.
    MsgBox(nullptr, wrongVersion, L"", MB_OK);
    RecordDamaged(in);
    return false;
}

} // namespace TK
