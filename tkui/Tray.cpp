/*
 * Adds, updates and removes one notification-area icon by filling the inherited record and passing
 * it to the shell. The flags set before a call say which fields count, and the window and
 * identifier name the icon, which has to be added before a balloon can show.
 */
#include "tkui/Tray.h"

#include "tkbase/TextCopy.h"
#include "tkui/Wnd.h"

#include <iterator>

namespace TK {

namespace {

// The record of the shell's version 3, as this build lays it out.
const DWORD kRecordSize = NOTIFYICONDATAW_V3_SIZE;

} // namespace

CTray::CTray(HWND window, UINT id) : NOTIFYICONDATAW()
{
    cbSize = kRecordSize;
    hWnd = window;
    uID = id;
}

CTray::~CTray()
{
    DeleteIcon(uID);
}

BOOL CTray::AddIcon(HICON icon, const wchar_t* tip)
{
    cbSize = kRecordSize;
    uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    hIcon = icon;
    uCallbackMessage = WM_NOTIFYTRAY;
    CopyText(szTip, std::size(szTip), tip ? tip : L"");
    const BOOL result = Shell_NotifyIconW(NIM_ADD, this);
    if (icon)
        DestroyIcon(icon);
    // The handle has just been destroyed, so the record must not keep it.
    hIcon = nullptr;
    return result;
}

BOOL CTray::ShowBalloonTip(const wchar_t* title, const wchar_t* text, UINT timeout,
                           DWORD infoFlags)
{
    cbSize = kRecordSize;
    uFlags = NIF_INFO;
    uTimeout = timeout;
    dwInfoFlags = infoFlags;
    CopyText(szInfo, std::size(szInfo), text ? text : L"");
    CopyText(szInfoTitle, std::size(szInfoTitle), title ? title : L"");
    return Shell_NotifyIconW(NIM_MODIFY, this);
}

BOOL CTray::DeleteIcon(UINT id)
{
    cbSize = kRecordSize;
    // Replaces the stored identifier, which later calls and the destructor then use.
    uID = id;
    uFlags = 0;
    return Shell_NotifyIconW(NIM_DELETE, this);
}

} // namespace TK
