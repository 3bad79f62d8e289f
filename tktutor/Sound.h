// The short beeps of typing: one for a correct key, a rising trill for a
// wrong one. Synchronous (Win32 Beep). Tests put a recorder in place of the
// beeper, so that no test waits for the sound device.
#pragma once

#include "tkbase/Platform.h"
#include "tktutor/Export.h"

namespace TK {

// 500 Hz for 3 ms.
TKTUTOR_API void SoundKeyOk();
// 2000 Hz for 3 ms, 2500 Hz for 3 ms, 2000 Hz for 5 ms.
TKTUTOR_API void SoundKeyWrong();

// Plays one tone like Win32 Beep (frequency in hertz, duration in ms).
typedef BOOL (*BeepHandler)(DWORD frequency, DWORD duration);
// Replaces the beeper behind the sounds; null restores Win32 Beep. Returns
// the beeper that was in place.
TKTUTOR_API BeepHandler SetBeepHandler(BeepHandler handler);

} // namespace TK
