// A visible top-level window with a current OpenGL context, for tests that
// draw and read the pixels back (under Wine only a visible top-level window
// renders reliably).
#pragma once

#include "tkbase/Platform.h"

#include <array>
#include <vector>

namespace TKTest {

class CGlWindow {
public:
    // Double-buffered RGBA with depth; the projection maps window pixels
    // (origin bottom-left) and depths -1 to 1 straight onto the buffer.
    CGlWindow(int width, int height);
    ~CGlWindow();
    CGlWindow(const CGlWindow&) = delete;
    CGlWindow& operator=(const CGlWindow&) = delete;

    bool IsReady() const { return m_hContext != nullptr; }
    HWND Handle() const { return m_hWnd; }

    // Clears colour and depth to the given colour.
    void Clear(float red, float green, float blue);
    // RGBA of one back-buffer pixel after glFinish (window coordinates).
    std::array<unsigned char, 4> Pixel(int x, int y) const;

private:
    int m_nWidth, m_nHeight;
    HWND m_hWnd = nullptr;
    HDC m_hDC = nullptr;
    HGLRC m_hContext = nullptr;
};

} // namespace TKTest
