// The notification-area icon of a window: the object is the shell's icon
// record. The icon's mouse messages reach the window as WM_NOTIFYTRAY
// (OnNotifyTray) with the icon identifier in wParam and the mouse message
// in lParam.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"

#include <shellapi.h>

namespace TK {

class TKUI_API CTray : public NOTIFYICONDATAW {
public:
    CTray(HWND window, UINT id);
    // Deletes its icon.
    ~CTray();
    CTray(const CTray&) = delete;
    CTray& operator=(const CTray&) = delete;

    // Adds the icon with its tip (cut to 127 characters; empty for null),
    // then destroys `icon` whatever the result; the shell's result.
    BOOL AddIcon(HICON icon, const wchar_t* tip);
    // A balloon of `text` (255 characters at most) under `title` (63).
    BOOL ShowBalloonTip(const wchar_t* title, const wchar_t* text, UINT timeout, DWORD infoFlags);
    BOOL DeleteIcon(UINT id);
};

} // namespace TK
