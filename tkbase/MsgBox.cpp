/*
 * Calls go through one handler pointer, which is never null because null restores the system's
 * box; a null text or caption reaches the handler as an empty string.
 */
#include "tkbase/MsgBox.h"

namespace TK {

namespace {

int SystemMsgBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    return MessageBoxW(owner, text, caption, type);
}

MsgBoxHandler g_handler = SystemMsgBox;

} // namespace

int MsgBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    return g_handler(owner, text ? text : L"", caption ? caption : L"", type);
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler handler)
{
    MsgBoxHandler previous = g_handler;
    g_handler = handler ? handler : SystemMsgBox;
    return previous;
}

} // namespace TK
