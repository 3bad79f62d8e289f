/*
 * Treats several panels as one set: it searches them for a control, shows one at a time and moves
 * them together.
 */
#include "tkui/PanelList.h"

#include "tkui/Button.h"
#include "tkui/Panel.h"

namespace TK {

CPanelList::CPanelList() {}

CPanelList::~CPanelList() {}

void CPanelList::AddPanel(CPanel* panel)
{
    m_Panels.push_back(panel);
}

CButton* CPanelList::GetCtrl(DWORD id)
{
    for (CPanel* panel : m_Panels) {
        if (!panel)
            break;
        if (CButton* button = panel->GetCtrl(id))
            return button;
    }
    return nullptr;
}

void CPanelList::ShowPanel(DWORD n)
{
    // An n past the last panel hides them all.
    for (size_t i = 0; i < m_Panels.size() && m_Panels[i]; ++i)
        m_Panels[i]->ShowWindow(i == n ? SW_SHOW : SW_HIDE);
}

void CPanelList::SetDest(const CRect& rect)
{
    for (CPanel* panel : m_Panels) {
        if (!panel)
            break;
        // Only y and width come from rect: with (0, 40, 800, 60), a panel at x 10 of height 32
        // gets (10, 40, 800, 32).
        CRect dest = rect;
        dest.left = panel->DestRect().left;
        dest.bottom = panel->GetHeight();
        panel->SetDest(dest);
        CRect out;
        panel->MoveSkin(out);
    }
}

unsigned short CPanelList::GetHeight()
{
    return m_Panels.empty() || !m_Panels[0] ? 0 : m_Panels[0]->GetHeight();
}

void CPanelList::Clear()
{
    for (CPanel* panel : m_Panels)
        delete panel;
    // Emptied so that no deleted panel stays reachable.
    m_Panels.clear();
}

} // namespace TK
