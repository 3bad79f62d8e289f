// The tab strip of a skinned element or a dialog: check-type tabs laid out
// left to right on the strip's parent (each 129 x 26 at the sum of the
// widths before it), one checked at a time, with a background picture on
// the rest of the row. A click on a tab reaches the strip as a command
// forwarded by the parent element (CSkin::OnCommand) and checks that tab.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Static.h"

#include <vector>

namespace TK {

class CTab;

class TKUI_API CTabCtrl : public CStatic {
public:
    CTabCtrl();
    // Deletes the tabs (and so their windows).
    ~CTabCtrl() override;

    // The background picture stretched over the window.
    void Draw(HDC dc) override;
    // The base handling, then the tab of that identifier is checked.
    void OnCommand(UINT code, UINT id, HWND control) override;
    using CStatic::Create;
    // The strip's window on `parent`, which also becomes the tabs' parent.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    // Unchecks every tab, then checks the one with that identifier.
    virtual void SetCheck(DWORD id);

    // A tab with the picture strip `picture` (five pictures) and the label
    // `text`; null before Create or when the picture cannot be loaded.
    CTab* AddTab(DWORD id, const wchar_t* picture, const wchar_t* text);
    int SetBackImg(const wchar_t* path);
    // Unchecks every tab, then checks tab number n when there is one.
    void SetCheckByNum(DWORD n);
    // The number of the first checked tab; 0 also when none is checked.
    DWORD GetCheckNum();
    CTab* GetCtrl(DWORD id);
    CTab* GetTab(size_t n) const { return n < m_Tabs.size() ? m_Tabs[n] : nullptr; }
    size_t GetCount() const { return m_Tabs.size(); }
    // The sum of the tabs' widths.
    unsigned short GetWidht();
    // The largest tab height; without tabs the background picture's.
    unsigned short GetHeight();

protected:
    std::vector<CTab*> m_Tabs; // owned, in the order added
    HWND m_hParent;            // the parent given to Create, not owned
};

} // namespace TK
