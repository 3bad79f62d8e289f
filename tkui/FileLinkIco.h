// A file link for icon files whose chosen icon (32 x 32) is shown in a
// static control beside it.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/FileLink.h"

namespace TK {

class TKUI_API CFileLinkIco : public CFileLink {
public:
    CFileLinkIco();
    // Destroys the icon it loaded last.
    ~CFileLinkIco() override;

    // The dialog; a chosen file that loads as an icon is shown in the
    // static control, anything else leaves it unchanged.
    void OnLButtonDown(UINT flags, int x, int y) override;
    void SetStaticIcon(HWND staticIcon) { m_hStaticIcon = staticIcon; }

protected:
    HWND m_hStaticIcon; // not owned
    HICON m_hIcon;      // the icon shown, owned
};

} // namespace TK
