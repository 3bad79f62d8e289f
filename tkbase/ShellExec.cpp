/*
 * Keeps empty targets away from a replaceable handler, which starts as the function calling
 * ShellExecuteW and returns to it on null.
 */
#include "tkbase/ShellExec.h"

#include "tkbase/Platform.h"

#include <shellapi.h>

namespace TK {

namespace {

int SystemShellExec(const wchar_t* target)
{
    HINSTANCE result = ShellExecuteW(nullptr, L"open", target, nullptr, nullptr, SW_SHOWNORMAL);
    // This is not a real module handle: values up to 32 are error codes.
    return reinterpret_cast<INT_PTR>(result) > 32 ? 1 : 0;
}

ShellExecHandler g_handler = SystemShellExec;

} // namespace

int ShellExec(const wchar_t* target)
{
    if (!target || !*target)
        return 0;
    return g_handler(target);
}

ShellExecHandler SetShellExecHandler(ShellExecHandler handler)
{
    ShellExecHandler previous = g_handler;
    g_handler = handler ? handler : SystemShellExec;
    return previous;
}

} // namespace TK
