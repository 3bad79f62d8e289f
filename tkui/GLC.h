// The OpenGL context of a window: its device context, a rendering context
// with a fixed pixel format, and 256 display lists holding the outline
// glyphs of one face, so that text is drawn as geometry at any size (glyph
// c is list GetFontBase() + c, one em high). Contexts of the same face
// share its lists, and so their textures: a context's owner deletes the
// textures it made before the context goes.
//
// A finished frame reaches the window in one of two ways: directly
// (SwapBuffers on the window, as on Windows), or, where OpenGL drawn into a
// child window is not shown (Wine), by rendering into a hidden window of
// the same pixel format and copying the frame into the window with GDI.
// The way is chosen when the context is made; SetPresentation forces one.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/String.h"
#include "tkui/Export.h"

#include <vector>

namespace TK {

class TKUI_API CGLC {
public:
    enum {
        PRESENT_AUTO = 0,   // copy for child windows under Wine, else direct
        PRESENT_DIRECT = 1, // SwapBuffers on the window
        PRESENT_COPY = 2,   // render hidden, copy the frame with GDI
    };
    enum { GLYPH_COUNT = 256, FONT_BASE_NONE = 5000 };

    CGLC();
    // Releases a context its window did not release (normally the owning
    // window calls Destroy from its OnDestroy).
    virtual ~CGLC();
    CGLC(const CGLC&) = delete;
    CGLC& operator=(const CGLC&) = delete;

    // Builds the context for `window`, first destroying an existing one,
    // and gives it the glyph lists of the face (made when no other context
    // has them). A pixel format that cannot be had is reported and creation
    // carries on with what it got; a null window is reported and nothing is
    // made. Returns 0.
    int Create(HWND window);
    // Makes no context current, deletes the context and releases the DC.
    void Destroy(HWND window);
    // Makes this context current unless its DC already is; when copying,
    // first lets the hidden window grow to the window's client size. The
    // argument is not used.
    void MakeCurrentDC(HDC dc);
    // Viewport (left, bottom, right, top as x, y, width, height) and an
    // orthographic projection; the model-view matrix is current and reset.
    void Ortho(double left, double right, double bottom, double top, double zNear, double zFar);
    // Shows the frame drawn since the last one: SwapBuffers, or one read of
    // the frame and one copy into the window.
    BOOL SwapBuffers();

    // Takes effect at the next Create.
    void SetNameFont(const wchar_t* name);
    const wchar_t* GetNameFont() const { return m_FontName.GetW(); }
    // The first glyph list; 5000 until glyphs are made (1 in a fresh
    // context).
    unsigned long GetFontBase() const { return m_nFontBase; }
    // The advance of glyph c in ems, from the metrics of the last Create.
    float GetGlyphAdvance(unsigned char c) const;

    HDC GetDC() const { return m_hDC; }
    HGLRC GetRC() const { return m_hRC; }
    // PRESENT_DIRECT or PRESENT_COPY for a live context, else 0.
    int GetPresentMode() const { return m_hRC ? m_nPresent : 0; }

    // The way contexts made from now on present; returns the previous one.
    static int SetPresentation(int mode);
    static int GetPresentation();

private:
    HDC RenderDC() const { return m_nPresent == PRESENT_COPY ? m_hFrameDC : m_hDC; }
    // Copying: a hidden window at least as large as the client area.
    bool FitFrame();
    // Gives back the window's DC and destroys the hidden frame.
    void ReleaseWindow(HWND window);
    void DestroyFrame();

    HGLRC m_hRC;               // the rendering context
    HDC m_hDC;                 // the window's DC, kept for the context's life
    CString m_FontName;
    unsigned long m_nFontBase;
    HWND m_hWnd;               // the window m_hDC came from; not owned
    int m_nPresent;            // how this context's frames are shown
    HWND m_hFrameWnd;          // copying: the hidden window rendered into; owned
    HDC m_hFrameDC;            // its DC (the window class keeps one per window)
    int m_nFrameFormat;        // the pixel format, for a grown hidden window
    SIZE m_FrameSize;          // its client size
    std::vector<unsigned char> m_Frame; // BGRA pixels, reused from frame to frame
    GLYPHMETRICSFLOAT m_Metrics[GLYPH_COUNT];
};

} // namespace TK
