// A picture button: a strip of five pictures side by side (focus, normal,
// pressed or checked, hover, disabled) chosen by the button's state, with an
// optional label. A check-type button keeps its pressed look until
// SetCheck(0); a push button looks pressed only while it is held.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Skin.h"

namespace TK {

class TKUI_API CButton : public CSkin {
public:
    // State bits; each group is tested with GetFlag(group mask).
    enum : DWORD {
        STATE_FOCUS = 0x000000F0,
        FOCUS = 0x10,
        STATE_HOVER = 0x00000F00,
        HOVER = 0x100,
        STATE_PRESSED = 0x0000F000,
        PRESSED = 0x1000,
        STATE_CHECKTYPE = 0x000F0000,
        CHECKTYPE = 0x10000, // the pressed state changes only through SetCheck
        STATE_VISIBLE = 0xF0000000,
        VISIBLE = 0x10000000,
    };
    // The pictures of the strip, left to right.
    enum : DWORD {
        PICTURE_FOCUS,
        PICTURE_NORMAL,
        PICTURE_PRESSED,
        PICTURE_HOVER,
        PICTURE_DISABLED,
        PICTURE_COUNT
    };

    CButton();
    ~CButton() override;

    // The whole button, as a draw-item record of the client rectangle.
    void Draw(HDC dc) override;
    HWND SetFocus() override;
    // 0 hides the button's pictures (it draws nothing), anything else shows
    // them; then the window is shown or hidden.
    BOOL ShowWindow(int cmdShow) override;
    int OnEraseBkgnd(HDC dc) override;
    void OnLButtonDown(UINT flags, int x, int y) override;
    void OnLButtonUp(UINT flags, int x, int y) override;
    void OnMouseMove(UINT flags, int x, int y) override;
    int OnMouseLeave() override;
    int OnSetFocus(HWND previous) override;
    int OnKillFocus(HWND next) override;
    // Passed to the parent's parent, and to the parent when that returns 0;
    // a change that returns to a button while it is passed on stops there.
    int OnInputLangChange(UINT charset, HKL layout) override;
    using CSkin::Create;
    // A "BUTTON" child (x, y, width, height in `rect`); the low four bits 2
    // or 3 of `style` (the check-box styles) make it check-type. The system
    // draws nothing of it: the window is owner-drawn whatever button type
    // `style` names, so that no system look covers the pictures.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    // Draws its own control only (item->hwndItem); returns 1.
    int DrawItem(DRAWITEMSTRUCT* item) override;
    // The base loading; the shape becomes the full rectangle and the focus
    // picture's clip the bitmap without its magenta.
    int LoadBitmapW(const wchar_t* path, DWORD pictures) override;
    // PRESSED (0x1000) when pressed or checked, else 0.
    int GetCheck() override;
    void SetCheck(int check) override;

    DWORD GetFlag(DWORD mask) const { return m_dwState & mask; }
    HRGN GetShapeRgn() const { return m_hShapeRgn; }

protected:
    void SetFlag(DWORD bit, bool on);
    // Clears the pressed bit unless the button is check-type.
    void Release();
    void Redraw();
    // The picture a draw-item action shows.
    DWORD ChoosePicture(const DRAWITEMSTRUCT& item);

    HRGN m_hShapeRgn; // owned, or null
    DWORD m_dwState;
    HFONT m_hFont;    // owned
};

} // namespace TK
