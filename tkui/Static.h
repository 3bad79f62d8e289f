// A picture or text label. With a picture it shows the picture stretched
// over its window, clipped to its shape; without, its window text in its
// font and colours. Clicks on it are clicks on its parent, so that views
// built on it get their children's clicks and a skinned window's drag and
// resize roles keep working through it.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Skin.h"

namespace TK {

class TKUI_API CStatic : public CSkin {
public:
    CStatic();
    ~CStatic() override;

    void Draw(HDC dc) override;
    int OnEraseBkgnd(HDC dc) override;
    // Sends the parent WM_LBUTTONDOWN at the same place in its client
    // coordinates.
    void OnLButtonDown(UINT flags, int x, int y) override;
    using CSkin::Create;
    // A "STATIC" child (x, y, width, height in `rect`), owner-drawn
    // whatever static type `style` names.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    int DrawItem(DRAWITEMSTRUCT* item) override;
    // The base loading; the shape becomes the full rectangle when the
    // element stretches, else the picture without its magenta.
    int LoadBitmapW(const wchar_t* path, DWORD pictures) override;

    void SetFont(const wchar_t* face, int height, int weight);
    void SetColourText(COLORREF colour) { m_crText = colour; }
    void SetColourBack(COLORREF colour);
    int IsPicture() const { return m_bPicture; }

protected:
    // The whole picture stretched over the client rectangle.
    void DrawStretched(HDC dc);

    int m_bPicture;   // a picture was loaded
    HBRUSH m_hBrush;  // background of the text, owned, or null
    HFONT m_hFont;    // font of the text, owned, or null
    COLORREF m_crText;
};

} // namespace TK
