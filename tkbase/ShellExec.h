// The one door through which the libraries and the program open documents
// and web pages with the shell. Tests redirect it to a recorder, so that no
// test ever starts a browser or another program.
#pragma once

#include "tkbase/Export.h"

namespace TK {

// Opens `target` like Win32 ShellExecuteW with the verb "open"; returns 1
// when it was started, else 0.
typedef int (*ShellExecHandler)(const wchar_t* target);

TKBASE_API int ShellExec(const wchar_t* target);

// Replaces the handler behind ShellExec; null restores the shell's.
// Returns the handler that was in place.
TKBASE_API ShellExecHandler SetShellExecHandler(ShellExecHandler handler);

} // namespace TK
