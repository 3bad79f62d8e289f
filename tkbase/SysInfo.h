// The program's version, keyboard-layout names, the system description of
// error reports, and the Caps Lock switch.
#pragma once

#include "tkbase/Export.h"

namespace TK {

enum {
    VERSION_TEXT_SIZE = 24, // "65535.65535.65535.65535" and its 0
    SYS_INFO_SIZE = 1024,   // units GetSysInfo may write, its 0 included
};

// Writes the file version of `file` as "major.minor.build.revision" into
// `out` (VERSION_TEXT_SIZE units); an empty text when the file has none.
TKBASE_API void GetAppVer(const wchar_t* file, wchar_t* out);

// The display name of a keyboard layout from its KLID ("00000409") into
// `out` (MAX_PATH units, a longer name is cut). 0 on success, also with
// "Chinese" when the layout has no registry key and "No-name layout" when it
// has no name; 2, 3 or 4 when the name's size, type or value could not be
// read, with the registry result in `status`.
TKBASE_API int GetNameLayout(const wchar_t* klid, wchar_t* out, long& status);

// The system part of error reports: the system version, the current layout
// and the handles of all layouts, into `out` (SYS_INFO_SIZE units).
TKBASE_API void GetSysInfo(wchar_t* out);

// Switches Caps Lock on (`on` nonzero) or off by a synthesised press of the
// key when its toggle state differs. `key` is not used (the callers pass
// VK_CAPITAL).
TKBASE_API void PressKey(unsigned char key, int on);

} // namespace TK
