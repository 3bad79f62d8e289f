// The skinned element that is a bare OpenGL view: a child window with its
// own context (CGLC), a perspective view, clicks passed on to the parent,
// and a timer that repaints it. Views derive from it and draw in Draw,
// ending with m_GLC.SwapBuffers().
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/GLC.h"
#include "tkui/Skin.h"

namespace TK {

class TKUI_API COpenGL : public CSkin {
public:
    COpenGL();
    // Destroys the window (OnDestroy releases the context), then the CGLC.
    ~COpenGL() override;

    // Draws nothing.
    void Draw(HDC dc) override;
    void OnDestroy() override;
    // Nothing is erased: OpenGL covers the window.
    int OnEraseBkgnd(HDC dc) override;
    // A click on the view is a click on the parent at the same place.
    void OnLButtonDown(UINT flags, int x, int y) override;
    // Viewport and gluPerspective(45, width / height, 0.1, 100), then an
    // immediate redraw.
    int OnSize(UINT type, int width, int height) override;
    // Repaints.
    void OnTimer(UINT_PTR id) override;
    using CSkin::Create;
    // A "STATIC" child window (x, y, width, height in `rect`) with the
    // context and the initial OpenGL state; the window creation's result.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    void StartMove(DWORD id, DWORD elapse) override;
    void StopMove(DWORD id) override;

    CGLC& GetGLC() { return m_GLC; }

protected:
    CGLC m_GLC;
};

} // namespace TK
