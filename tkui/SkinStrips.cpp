// The tab strip and the panels of an element. Their classes (CTabCtrl,
// CPanel, CPanelList) come with the controls; until they are built no
// element has a strip or panels, and these operations do what they do for
// an element without them. The controls complete this file: making the
// strips, and their heights, tabs and controls.
#include "tkui/Skin.h"

namespace TK {

CPanel* CSkin::AddPanel(HINSTANCE, DWORD)
{
    return nullptr;
}

CTabCtrl* CSkin::AddTabCtrl(HINSTANCE, DWORD)
{
    return nullptr;
}

void CSkin::SetActiveTab(DWORD) {}

DWORD CSkin::GetActiveTab()
{
    return 0;
}

void CSkin::ShowPanel(DWORD) {}

void CSkin::OnCommand(UINT, UINT, HWND) {}

int CSkin::OnSize(UINT, int, int)
{
    return 0;
}

void CSkin::GetPosChild(RECT& r)
{
    SetRectEmpty(&r);
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &r);
}

CTab* CSkin::AddTab(DWORD, const wchar_t*, const wchar_t*)
{
    return nullptr;
}

CSkin* CSkin::GetChildSkin(DWORD)
{
    return nullptr;
}

CPanel* CSkin::GetpPanel(DWORD) const
{
    return nullptr;
}

void CSkin::RemovePanels() {}

void CSkin::DeleteStrips() {}

} // namespace TK
