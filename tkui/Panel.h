// A row of picture buttons of a skinned element: push buttons and
// check-type buttons laid out left to right on the panel's parent, each
// sized by its picture, with a background picture on the rest of the row.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Static.h"

#include <vector>

namespace TK {

class CButton;

class TKUI_API CPanel : public CStatic {
public:
    CPanel();
    // Deletes the buttons (and so their windows).
    ~CPanel() override;

    // The background picture stretched over the window.
    void Draw(HDC dc) override;
    // Every button, then the panel itself.
    BOOL ShowWindow(int cmdShow) override;
    // Lays nothing out.
    int OnSize(UINT type, int width, int height) override;
    using CStatic::Create;
    // The panel's window on `parent`, which also becomes the buttons' parent.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;

    // A push button / check-type button with the picture strip `picture`
    // (five pictures, its size from them); null before Create or when the
    // picture cannot be loaded.
    CButton* AddButton(DWORD id, const wchar_t* picture);
    CButton* AddCheckBox(DWORD id, const wchar_t* picture);
    CButton* GetCtrl(DWORD id);
    // Whether that control's window is enabled; 0 without one.
    BOOL GetEnableCtrl(DWORD id);
    // Enables or disables it and repaints it without erasing.
    void EnableCtrl(DWORD id, BOOL enable);
    // SetCheck on every control with that identifier.
    void SetCheck(DWORD id, int check);
    CButton* GetButton(size_t n) const { return n < m_Ctrls.size() ? m_Ctrls[n] : nullptr; }
    size_t GetCount() const { return m_Ctrls.size(); }
    unsigned short GetWidht();
    unsigned short GetHeight();

protected:
    CButton* Add(DWORD id, const wchar_t* picture, DWORD style);

    std::vector<CButton*> m_Ctrls; // owned, in the order added
    HWND m_hParent;                // the parent given to Create, not owned
};

} // namespace TK
