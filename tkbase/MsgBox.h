// The one door through which the libraries and the program show message
// boxes. Tests redirect it to a recorder, so that no test ever waits for a
// click.
#pragma once

#include "tkbase/Export.h"
#include "tkbase/Platform.h"

namespace TK {

// Shows a box like Win32 MessageBoxW (same arguments, same result).
typedef int (*MsgBoxHandler)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

TKBASE_API int MsgBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

// Replaces the handler behind MsgBox; null restores the system's box.
// Returns the handler that was in place.
TKBASE_API MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler);

} // namespace TK
