// The one door through which the libraries move and delete files with the
// shell (renaming and deleting lessons to the recycle bin). Tests redirect
// it, so that no shell window ever waits for a click.
#pragma once

#include "tkbase/Export.h"
#include "tkbase/Platform.h"

#include <shellapi.h>

namespace TK {

// Runs `operation` like Win32 SHFileOperationW (same result, same flags).
typedef int (*ShellFileOpHandler)(SHFILEOPSTRUCTW* operation);

TKBASE_API int ShellFileOp(SHFILEOPSTRUCTW* operation);

// Replaces the handler behind ShellFileOp; null restores the shell's.
// Returns the handler that was in place.
TKBASE_API ShellFileOpHandler SetShellFileOpHandler(ShellFileOpHandler handler);

} // namespace TK
