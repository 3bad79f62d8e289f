/*
 * Gives a window an OpenGL context and brings each finished frame to it. Create takes the window's
 * DC, picks the way of presenting, sets the pixel format and attaches the glyph lists;
 * MakeCurrentDC then has to precede drawing, and SwapBuffers ends the frame. RenderDC hides which
 * DC is drawn into, so the two ways differ only in the growing hidden window and in the copy
 * through m_Frame. Destroy gives everything back and has no effect without a context.
 */
#include "tkui/GLC.h"

#include "tkbase/MsgError.h"
#include "tkui/GlyphLists.h"
#include "tkui/Module.h"

#include <GL/gl.h>

#include <algorithm>

#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif

namespace TK {

// Attach fills CGlyphLists::GLYPH_COUNT entries of m_Metrics, so a larger count there would write
// past the array.
static_assert(CGLC::GLYPH_COUNT == CGlyphLists::GLYPH_COUNT, "one glyph list per character");

namespace {

// Shared by the whole module and read once in Create; a live context keeps its own m_nPresent.
int g_nPresentation = CGLC::PRESENT_AUTO;

const wchar_t kFrameClass[] = L"TastiroGLFrame";

bool IsRunningUnderWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Draw to window, support OpenGL, double buffer; RGBA, 24 colour bits, 32
// depth bits, nothing else.
PIXELFORMATDESCRIPTOR Descriptor()
{
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof(pfd);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 24;
    pfd.cDepthBits = 32;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

// A hidden top-level window of the given client size to render into.
HWND NewFrameWindow(int width, int height)
{
    // Registered at the first call and kept; a failed registration is remembered too, so each
    // later call returns null. CS_OWNDC gives the window one lasting DC, which the context can
    // stay bound to.
    static const ATOM s_Class = [] {
        WNDCLASSW wc = {};
        wc.style = CS_OWNDC;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = GetTkuiModule();
        wc.lpszClassName = kFrameClass;
        return RegisterClassW(&wc);
    }();
    if (!s_Class)
        return nullptr;
    // A borderless popup's client area is as large as the window, so the sizes need no adjusting.
    return CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kFrameClass, L"", WS_POPUP, 0, 0,
                           std::max(width, 1), std::max(height, 1), nullptr, nullptr,
                           GetTkuiModule(), nullptr);
}

SIZE ClientSize(HWND hwnd)
{
    RECT client = {};
    if (hwnd)
        GetClientRect(hwnd, &client);
    return SIZE{client.right, client.bottom};
}

} // namespace

CGLC::CGLC()
    : m_hRC(nullptr), m_hDC(nullptr), m_FontName(), m_nFontBase(FONT_BASE_NONE), m_hWnd(nullptr),
      m_nPresent(PRESENT_DIRECT), m_hFrameWnd(nullptr), m_hFrameDC(nullptr), m_nFrameFormat(0),
      m_FrameSize{0, 0}, m_Metrics{}
{
    m_FontName = L"Courier New";
}

CGLC::~CGLC()
{
    Destroy(m_hWnd);
}

int CGLC::SetPresentation(int mode)
{
    const int previous = g_nPresentation;
    g_nPresentation = mode;
    return previous;
}

int CGLC::GetPresentation()
{
    return g_nPresentation;
}

void CGLC::SetNameFont(const wchar_t* name)
{
    m_FontName = name;
}

float CGLC::GetGlyphAdvance(unsigned char c) const
{
    return m_Metrics[c].gmfCellIncX;
}

int CGLC::Create(HWND window)
{
    if (m_hRC)
        Destroy(window);
    // Without a window the DC would be the whole screen's.
    if (!window) {
        CMsgError(L"CGLC::Create()", L"hWnd");
        return 0;
    }
    m_hWnd = window;
    m_hDC = ::GetDC(window);

    const bool child = window && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
    int mode = g_nPresentation;
    if (mode != PRESENT_DIRECT && mode != PRESENT_COPY)
        mode = child && IsRunningUnderWine() ? PRESENT_COPY : PRESENT_DIRECT;
    m_nPresent = mode;
    if (m_nPresent == PRESENT_COPY) {
        m_FrameSize = ClientSize(window);
        m_hFrameWnd = NewFrameWindow(m_FrameSize.cx, m_FrameSize.cy);
        m_hFrameDC = m_hFrameWnd ? ::GetDC(m_hFrameWnd) : nullptr;
    }

    // Valid only now that m_nPresent and m_hFrameDC are set. Should the hidden window fail, this
    // DC is null, no context comes of it and the branch below gives everything back.
    HDC dc = RenderDC();
    PIXELFORMATDESCRIPTOR pfd = Descriptor();
    const int format = ChoosePixelFormat(dc, &pfd);
    if (!format) {
        CMsgError(L"CGLC::SetupPixelFormat()", L"ChoosePixelFormat()");
    } else if (GetPixelFormat(dc) != format && !SetPixelFormat(dc, format, &pfd)) {
        // A window takes a pixel format once; a second context on it reuses it.
        CMsgError(L"CGLC::SetupPixelFormat()", L"SetPixelFormat()");
    }
    // A context can be made current only on a DC of its own pixel format, so FitFrame needs this
    // number.
    m_nFrameFormat = format;

    m_hRC = wglCreateContext(dc);
    if (!m_hRC) {
        // No context to draw with: nothing taken for it is kept.
        ReleaseWindow(window);
        return 0;
    }
    m_nFontBase = CGlyphLists::Attach(m_hRC, dc, m_FontName.GetW(), m_Metrics);
    return 0;
}

void CGLC::Destroy(HWND window)
{
    if (!m_hRC)
        return;
    // The context must no longer be current in this thread when it is deleted, and its DC is
    // released only after that.
    wglMakeCurrent(nullptr, nullptr);
    CGlyphLists::Detach(m_hRC);
    wglDeleteContext(m_hRC);
    m_hRC = nullptr;
    ReleaseWindow(window);
}

void CGLC::ReleaseWindow(HWND window)
{
    // The DC goes back to the window it came from.
    ReleaseDC(m_hWnd ? m_hWnd : window, m_hDC);
    DestroyFrame();
    m_hDC = nullptr;
    m_hWnd = nullptr;
}

void CGLC::DestroyFrame()
{
    if (m_hFrameWnd) {
        ReleaseDC(m_hFrameWnd, m_hFrameDC);
        DestroyWindow(m_hFrameWnd);
    }
    m_hFrameWnd = nullptr;
    m_hFrameDC = nullptr;
    m_FrameSize = SIZE{0, 0};
    std::vector<unsigned char>().swap(m_Frame);
}

bool CGLC::FitFrame()
{
    // Each side only grows: a frame of 800 x 600 and a client area of 1000 x 500 give a new frame
    // of 1000 x 600.
    const SIZE client = ClientSize(m_hWnd);
    if (client.cx <= m_FrameSize.cx && client.cy <= m_FrameSize.cy)
        return true;
    // The drawable of a hidden window does not follow a resize, so a larger
    // window of the same pixel format takes over the context (and its
    // display lists).
    const SIZE size = {std::max(client.cx, m_FrameSize.cx), std::max(client.cy, m_FrameSize.cy)};
    HWND frame = NewFrameWindow(size.cx, size.cy);
    HDC dc = frame ? ::GetDC(frame) : nullptr;
    PIXELFORMATDESCRIPTOR pfd = {};
    if (!dc || !m_nFrameFormat || !DescribePixelFormat(dc, m_nFrameFormat, sizeof(pfd), &pfd) ||
        !SetPixelFormat(dc, m_nFrameFormat, &pfd)) {
        // The old frame stays in use on failure, and SwapBuffers copies just the part it covers.
        if (frame) {
            ReleaseDC(frame, dc);
            DestroyWindow(frame);
        }
        return false;
    }
    // Rebinding comes before the old window goes, or the current context would be left on a
    // destroyed window.
    if (wglGetCurrentContext() == m_hRC)
        wglMakeCurrent(dc, m_hRC);
    ReleaseDC(m_hFrameWnd, m_hFrameDC);
    DestroyWindow(m_hFrameWnd);
    m_hFrameWnd = frame;
    m_hFrameDC = dc;
    m_FrameSize = size;
    return true;
}

void CGLC::MakeCurrentDC(HDC)
{
    if (!m_hRC)
        return;
    // Done before RenderDC, because growing replaces m_hFrameDC.
    if (m_nPresent == PRESENT_COPY)
        FitFrame();
    HDC dc = RenderDC();
    if (wglGetCurrentDC() != dc)
        wglMakeCurrent(dc, m_hRC);
}

void CGLC::Ortho(double left, double right, double bottom, double top, double zNear, double zFar)
{
    // With 0, 800, 0, 600 the viewport is 800 x 600 and one unit is one pixel.
    glViewport(static_cast<GLint>(left), static_cast<GLint>(bottom), static_cast<GLsizei>(right),
               static_cast<GLsizei>(top));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(left, right, bottom, top, zNear, zFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

BOOL CGLC::SwapBuffers()
{
    if (!m_hRC)
        return FALSE;
    if (m_nPresent != PRESENT_COPY)
        return ::SwapBuffers(m_hDC);
    const SIZE client = ClientSize(m_hWnd);
    const int width = std::min(client.cx, m_FrameSize.cx);
    const int height = std::min(client.cy, m_FrameSize.cy);
    if (width <= 0 || height <= 0)
        return TRUE;
    // Four bytes a pixel, so 800 x 600 takes 1,920,000; the cast comes first to multiply in
    // size_t, not int.
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    if (m_Frame.size() < bytes)
        m_Frame.resize(bytes); // grows only: the same buffer serves every frame
    // Tightly packed rows from the back buffer, whatever the owner set.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPushAttrib(GL_PIXEL_MODE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glReadBuffer(GL_BACK);
    // Reads from the current context, so this one must be current. The origin is the lower left
    // corner, so a frame larger than the client area still yields the part drawn from (0, 0).
    glReadPixels(0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, m_Frame.data());
    glPopAttrib();
    glPopClientAttrib();
    // OpenGL rows run bottom up, as in a DIB of positive height.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return SetDIBitsToDevice(m_hDC, 0, 0, width, height, 0, 0, 0, height, m_Frame.data(), &info,
                             DIB_RGB_COLORS) != 0;
}

} // namespace TK
