// A drag grip between elements of a skinned window: dragging it moves it
// by the mouse (within the limits of its element record, ReviseSize) and
// re-places the elements linked to it. Its mouse role (style 0x200, 0x600
// horizontal; 0x300, 0x500 vertical; 0x400 both) says which way it moves.
// It is created hidden; its owner shows it with the views it separates.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/Point.h"
#include "tkbase/Size.h"
#include "tkui/Export.h"
#include "tkui/Skin.h"

namespace TK {

class TKUI_API CSplitter : public CSkin {
public:
    CSplitter();
    ~CSplitter() override;

    // Its picture stretched over the window, clipped to its shape.
    void Draw(HDC dc) override;
    int OnEraseBkgnd(HDC dc) override;
    void OnLButtonDown(UINT flags, int x, int y) override;
    void OnLButtonUp(UINT flags, int x, int y) override;
    void OnMouseMove(UINT flags, int x, int y) override;
    using CSkin::Create;
    // A hidden "STATIC" child (x, y, width, height in `rect`).
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    // The base loading; the shape becomes the full rectangle when the
    // element stretches, else the picture without its magenta.
    int LoadBitmapW(const wchar_t* path, DWORD pictures) override;

protected:
    CPoint m_ptLast; // screen position of the last drag step
    CSize m_szGrip;  // from the pressed point to the right and bottom edges
};

} // namespace TK
