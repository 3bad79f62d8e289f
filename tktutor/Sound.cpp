/*
 * Plays the key sounds through one replaceable function pointer, which is never null, so both
 * sounds can call it unchecked.
 */
#include "tktutor/Sound.h"

namespace TK {

namespace {

BOOL SystemBeep(DWORD frequency, DWORD duration)
{
    return ::Beep(frequency, duration);
}

BeepHandler g_pBeep = &SystemBeep;

} // namespace

void SoundKeyOk()
{
    g_pBeep(500, 3);
}

void SoundKeyWrong()
{
    g_pBeep(2000, 3);
    g_pBeep(2500, 3);
    g_pBeep(2000, 5);
}

BeepHandler SetBeepHandler(BeepHandler handler)
{
    BeepHandler previous = g_pBeep;
    g_pBeep = handler ? handler : &SystemBeep;
    return previous;
}

} // namespace TK
