#include "tkui/FileLinkIco.h"

#include "tkbase/PictureFile.h"

namespace TK {

CFileLinkIco::CFileLinkIco() : m_hStaticIcon(nullptr), m_hIcon(nullptr) {}

CFileLinkIco::~CFileLinkIco()
{
    if (m_hIcon)
        DestroyIcon(m_hIcon);
}

void CFileLinkIco::OnLButtonDown(UINT flags, int x, int y)
{
    CFileLink::OnLButtonDown(flags, x, y);
    // A chosen file reaches the system's icon loader only when sound.
    if (!IsSelectedPath() || !IsSoundIcoFile(m_SelectedPath))
        return;
    HICON icon = static_cast<HICON>(
        LoadImageW(nullptr, m_SelectedPath, IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
    if (!icon)
        return;
    SendMessageW(m_hStaticIcon, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    // The control shows the new icon now; the one it showed before was ours.
    if (m_hIcon)
        DestroyIcon(m_hIcon);
    m_hIcon = icon;
}

} // namespace TK
