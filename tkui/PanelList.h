// The button panels of a skinned element, one shown at a time. The list
// does not own its panels in its destructor: the owning element deletes
// them with Clear (CSkin::RemovePanels).
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/Rect.h"
#include "tkui/Export.h"

#include <vector>

namespace TK {

class CButton;
class CPanel;

class TKUI_API CPanelList {
public:
    CPanelList();
    virtual ~CPanelList();
    CPanelList(const CPanelList&) = delete;
    CPanelList& operator=(const CPanelList&) = delete;

    void AddPanel(CPanel* panel);
    CPanel* Get(size_t n) const { return n < m_Panels.size() ? m_Panels[n] : nullptr; }
    size_t Size() const { return m_Panels.size(); }
    // The first panel's control with that identifier, in panel order.
    CButton* GetCtrl(DWORD id);
    // Shows panel n and hides every other.
    void ShowPanel(DWORD n);
    // Each panel gets `rect` (x, y, width, height) with its own x and its
    // own height, and moves there.
    void SetDest(const CRect& rect);
    // The first panel's height; 0 without panels.
    unsigned short GetHeight();
    // Deletes every panel.
    void Clear();

private:
    // The walks stop at an empty entry.
    std::vector<CPanel*> m_Panels;
};

} // namespace TK
