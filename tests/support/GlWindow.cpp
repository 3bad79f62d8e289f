/*
 * Opens a popup window with an OpenGL context and points drawing and reading at the back buffer,
 * so pixels can be checked without a swap. The constructor stops at the first step that fails, and
 * m_hContext is set only once the context is current, which is what IsReady reports. The
 * destructor releases whatever was obtained, in reverse order. Clear and Pixel act on the thread's
 * current context, so another window made current in between would receive their calls.
 */
#include "tests/support/GlWindow.h"

#include "tests/support/GuiTest.h"

#include <GL/gl.h>

namespace TKTest {

namespace {
const wchar_t kClassName[] = L"TastiroGlTest";
}

CGlWindow::CGlWindow(int width, int height) : m_nWidth(width), m_nHeight(height)
{
    static bool s_bRegistered = false;
    if (!s_bRegistered) {
        WNDCLASSW wc = {};
        wc.style = CS_OWNDC;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = kClassName;
        // The class is registered once per process, as a second registration of the name would
        // fail; after a failure the next window tries again.
        s_bRegistered = RegisterClassW(&wc) != 0;
    }
    m_hWnd = CreateWindowExW(0, kClassName, L"GL", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                             nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    PumpMessages();
    if (!m_hWnd)
        return;
    m_hDC = GetDC(m_hWnd);
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof(pfd);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cAlphaBits = 8;
    pfd.cDepthBits = 24;
    int format = ChoosePixelFormat(m_hDC, &pfd);
    // The pixel format must be set before wglCreateContext, which builds the context for it.
    if (!format || !SetPixelFormat(m_hDC, format, &pfd))
        return;
    HGLRC context = wglCreateContext(m_hDC);
    if (!context || !wglMakeCurrent(m_hDC, context)) {
        if (context)
            wglDeleteContext(context);
        return;
    }
    m_hContext = context;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel, so pixel (0, 0) covers 0 to 1 on both axes.
    glOrtho(0, width, 0, height, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glReadBuffer(GL_BACK);
    glDrawBuffer(GL_BACK);
}

CGlWindow::~CGlWindow()
{
    if (m_hContext) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(m_hContext);
    }
    if (m_hDC)
        ReleaseDC(m_hWnd, m_hDC);
    if (m_hWnd)
        DestroyWindow(m_hWnd);
    PumpMessages();
}

void CGlWindow::Clear(float red, float green, float blue)
{
    glClearColor(red, green, blue, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::array<unsigned char, 4> CGlWindow::Pixel(int x, int y) const
{
    std::array<unsigned char, 4> rgba = {};
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

} // namespace TKTest
