// A text link: its window text in the default GUI font and its colour, a
// hand cursor over it, and a target (an address, a document or a folder)
// that the derived links open or browse.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/String.h"
#include "tkui/Export.h"
#include "tkui/Wnd.h"

namespace TK {

class TKUI_API CLink : public CWnd {
public:
    CLink();
    ~CLink() override;

    void OnMouseMove(UINT flags, int x, int y) override;
    // Writes the window text at (0, 0) in the paint cycle; returns 1.
    int OnPaint(HDC dc) override;
    // The hand cursor; returns 1.
    int OnSetCursor(HWND hwnd, UINT hitTest, UINT mouseMsg) override;
    using CWnd::Create;
    // A visible "button" child (x, y, width, height in `rect`), owner-drawn
    // whatever button type `style` names.
    virtual int Create(HINSTANCE instance, HWND parent, DWORD style, const RECT& rect, DWORD id);

    // The window text and the target both.
    void SetText(const wchar_t* text);
    void SetPath(const wchar_t* path) { m_Target = path; }
    // The file kind a file link offers: "All" or "Icon".
    void SetFilterExtention(const wchar_t* kind) { m_Filter = kind; }
    const wchar_t* GetTarget() const { return m_Target.GetW(); }
    COLORREF GetColour() const { return m_crText; }

protected:
    COLORREF m_crText;
    CString m_Target;
    CString m_Filter;
};

} // namespace TK
