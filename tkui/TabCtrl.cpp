/*
 * Keeps a row of tabs of which at most one is checked through its own methods. Create must come
 * first, since it stores the parent on which AddTab makes each tab. A command carrying a tab's
 * identifier ends in SetCheck, which clears the whole row before checking one.
 */
#include "tkui/TabCtrl.h"

#include "tkui/StripTools.h"
#include "tkui/Tab.h"

namespace TK {

CTabCtrl::CTabCtrl() : m_hParent(nullptr) {}

CTabCtrl::~CTabCtrl()
{
    for (CTab* tab : m_Tabs)
        delete tab;
}

int CTabCtrl::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    const int made = Strip::Create(*this, instance, parent, style, rect, id);
    m_hParent = parent;
    return made;
}

CTab* CTabCtrl::AddTab(DWORD id, const wchar_t* picture, const wchar_t* text)
{
    if (!m_hParent)
        return nullptr;
    // The present sum of widths is the new tab's left edge: with two tabs of 129 it starts at 258.
    const CRect rect(GetWidht(), 0, 129, 26);
    return Strip::Add(*this, m_Tabs, new CTab, m_hParent, BS_CHECKBOX, id, rect,
                      Strip::TAB_PLACEMENT, picture, text);
}

int CTabCtrl::SetBackImg(const wchar_t* path)
{
    return LoadBitmapW(path, 1);
}

void CTabCtrl::Draw(HDC dc)
{
    DrawStretched(dc);
}

void CTabCtrl::SetCheck(DWORD id)
{
    for (CTab* tab : m_Tabs)
        tab->SetCheck(0);
    // An unknown identifier leaves the row with no tab checked.
    if (CTab* tab = GetCtrl(id))
        tab->SetCheck(1);
}

void CTabCtrl::SetCheckByNum(DWORD n)
{
    for (CTab* tab : m_Tabs)
        tab->SetCheck(0);
    if (n < m_Tabs.size())
        m_Tabs[n]->SetCheck(1);
}

DWORD CTabCtrl::GetCheckNum()
{
    for (size_t n = 0; n < m_Tabs.size(); ++n)
        if (m_Tabs[n]->GetCheck())
            return static_cast<DWORD>(n);
    return 0;
}

CTab* CTabCtrl::GetCtrl(DWORD id)
{
    return Strip::Find(m_Tabs, id);
}

unsigned short CTabCtrl::GetWidht()
{
    return Strip::Width(m_Tabs);
}

unsigned short CTabCtrl::GetHeight()
{
    return Strip::Height(m_Tabs, m_Dib);
}

void CTabCtrl::OnCommand(UINT code, UINT id, HWND control)
{
    CStatic::OnCommand(code, id, control);
    // Tested first because SetCheck would clear the row for a command that belongs to no tab.
    if (GetCtrl(id))
        SetCheck(static_cast<DWORD>(id));
}

} // namespace TK
