// The tab strip and the button panels of an element: a strip of tabs
// across the top of its window and, below it, panels of buttons of which
// one is shown at a time; the element's own content lies under both
// (GetPosChild).
#include "tkui/Skin.h"

#include "tkui/Panel.h"
#include "tkui/PanelList.h"
#include "tkui/Tab.h"
#include "tkui/TabCtrl.h"

namespace TK {

namespace {

enum { TAB_HEIGHT = 26 }; // where a panel starts under a tab strip

} // namespace

// Needs the element's window, since the panel becomes its child. The list is made with the first
// panel and stays, even empty, if creating the panel's window fails.
CPanel* CSkin::AddPanel(HINSTANCE instance, DWORD id)
{
    if (!m_hWnd)
        return nullptr;
    if (!m_pPanels)
        m_pPanels = new CPanelList;
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    const int top = m_pTabCtrl ? TAB_HEIGHT : 0;
    // The last two fields are a width and a height: a 200 by 100 client area with a tab strip
    // gives (0, 26, 200, 74).
    RECT rect = {0, top, client.right, client.bottom - top};
    CPanel* panel = new CPanel;
    panel->SetID(static_cast<unsigned short>(id));
    if (!panel->Create(instance, m_hWnd, WS_VISIBLE, rect, id)) {
        delete panel;
        return nullptr;
    }
    m_pPanels->AddPanel(panel);
    return panel;
}

CTabCtrl* CSkin::AddTabCtrl(HINSTANCE instance, DWORD id)
{
    if (!m_hWnd)
        return nullptr;
    // An element has one strip at most, so a second call destroys the earlier one first.
    delete m_pTabCtrl;
    m_pTabCtrl = new CTabCtrl;
    m_pTabCtrl->SetID(static_cast<unsigned short>(id));
    // Left empty here; OnSize works out the strip's width and height.
    RECT rect = {};
    if (!m_pTabCtrl->Create(instance, m_hWnd, WS_VISIBLE, rect, id)) {
        delete m_pTabCtrl;
        m_pTabCtrl = nullptr;
    }
    return m_pTabCtrl;
}

void CSkin::SetActiveTab(DWORD n)
{
    if (m_pTabCtrl)
        m_pTabCtrl->SetCheckByNum(n);
}

DWORD CSkin::GetActiveTab()
{
    return m_pTabCtrl ? m_pTabCtrl->GetCheckNum() : 0;
}

void CSkin::ShowPanel(DWORD n)
{
    if (m_pPanels)
        m_pPanels->ShowPanel(n);
}

void CSkin::OnCommand(UINT, UINT id, HWND control)
{
    // The identifier alone fills the first message parameter, so the notification code is not
    // passed on.
    if (m_pTabCtrl && m_pTabCtrl->GetHandle())
        SendMessageW(m_pTabCtrl->GetHandle(), WM_COMMAND, id, reinterpret_cast<LPARAM>(control));
}

int CSkin::OnSize(UINT, int, int)
{
    RECT client = {};
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &client);
    int top = 0;
    if (m_pTabCtrl) {
        CRect& strip = m_pTabCtrl->DestRect();
        strip.top = 0;
        // The strip keeps its left offset and takes the rest of the width: 280 for a client width
        // of 300 and an offset of 20. In a narrower window the width stops at 0.
        strip.right = client.right > strip.left ? client.right - strip.left : 0;
        strip.bottom = m_pTabCtrl->GetHeight();
        CRect out;
        m_pTabCtrl->MoveSkin(out);
        top = strip.bottom;
    }
    if (m_pPanels)
        m_pPanels->SetDest(CRect(0, top, client.right, 0));
    return 0;
}

int CSkin::OnDrawItem(DRAWITEMSTRUCT* item)
{
    // The cast gives null for a window whose object is not a CSkin. An item of the element's own
    // window is refused too, as it belongs to no child.
    CSkin* child = item ? dynamic_cast<CSkin*>(CWnd::GetpWnd(item->hwndItem)) : nullptr;
    if (!child || child == this)
        return 0;
    child->DrawItem(item);
    return 1;
}

void CSkin::GetPosChild(RECT& r)
{
    SetRectEmpty(&r);
    if (m_hWnd)
        ::GetClientRect(m_hWnd, &r);
    if (m_pTabCtrl)
        r.top += m_pTabCtrl->GetHeight();
    if (m_pPanels)
        r.top += m_pPanels->GetHeight();
}

CTab* CSkin::AddTab(DWORD id, const wchar_t* picture, const wchar_t* text)
{
    if (!m_hWnd || !m_pTabCtrl)
        return nullptr;
    return m_pTabCtrl->AddTab(id, picture, text);
}

CSkin* CSkin::GetChildSkin(DWORD id)
{
    // Tabs are searched first, so a tab hides a panel control with the same identifier.
    CSkin* child = m_pTabCtrl ? m_pTabCtrl->GetCtrl(id) : nullptr;
    if (!child && m_pPanels)
        child = m_pPanels->GetCtrl(id);
    return child;
}

CPanel* CSkin::GetpPanel(DWORD n) const
{
    return m_pPanels ? m_pPanels->Get(n) : nullptr;
}

void CSkin::RemovePanels()
{
    if (!m_pPanels)
        return;
    m_pPanels->Clear();
    delete m_pPanels;
    // Null lets AddPanel start a new list and makes a repeated call do nothing.
    m_pPanels = nullptr;
}

void CSkin::DeleteStrips()
{
    delete m_pTabCtrl;
    m_pTabCtrl = nullptr;
    RemovePanels();
}

} // namespace TK
