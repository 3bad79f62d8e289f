/*
 * Passes file operations to a replaceable handler, which starts as SHFileOperationW and is never
 * null, since a null replacement selects the shell's again.
 */
#include "tkbase/ShellFileOp.h"

namespace TK {

namespace {

int SystemShellFileOp(SHFILEOPSTRUCTW* operation)
{
    return SHFileOperationW(operation);
}

ShellFileOpHandler g_handler = SystemShellFileOp;

} // namespace

int ShellFileOp(SHFILEOPSTRUCTW* operation)
{
    // Checked here, so a handler may rely on a non-null operation.
    if (!operation)
        return ERROR_INVALID_PARAMETER;
    return g_handler(operation);
}

ShellFileOpHandler SetShellFileOpHandler(ShellFileOpHandler handler)
{
    ShellFileOpHandler previous = g_handler;
    g_handler = handler ? handler : SystemShellFileOp;
    return previous;
}

} // namespace TK
