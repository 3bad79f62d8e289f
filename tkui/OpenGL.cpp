/*
 * Ties an OpenGL context to the life of a child window. Create makes the window, then the context
 * and its depth-test state; OnSize fits viewport and projection to the new size, and OnDestroy
 * releases the context. StartMove runs a timer whose ticks invalidate the view until StopMove.
 */
#include "tkui/OpenGL.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace TK {

COpenGL::COpenGL() {}

COpenGL::~COpenGL()
{
    // Must run here: in a base destructor the OnDestroy override would no longer be reached.
    DestroyWindow();
}

void COpenGL::Draw(HDC) {}

void COpenGL::OnDestroy()
{
    // The context goes first, while m_hWnd still names its window.
    m_GLC.Destroy(m_hWnd);
    CSkin::OnDestroy();
}

int COpenGL::OnEraseBkgnd(HDC)
{
    return 1;
}

void COpenGL::OnLButtonDown(UINT flags, int x, int y)
{
    PassClickToParent(flags, x, y);
}

int COpenGL::OnSize(UINT type, int width, int height)
{
    CSkin::OnSize(type, width, height);
    // The gl calls below act on the thread's current context.
    m_GLC.MakeCurrentDC(nullptr);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A window of no height keeps a finite aspect.
    gluPerspective(45.0, static_cast<double>(width) / (height > 0 ? height : 1), 0.1, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return 0;
}

void COpenGL::OnTimer(UINT_PTR)
{
    Invalidate(FALSE);
}

int COpenGL::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    const int made = CWnd::Create(0, L"STATIC", nullptr, style | WS_CHILD, rect.left, rect.top,
                                  rect.right, rect.bottom, parent,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), instance,
                                  nullptr);
    if (!made)
        return made;
    m_GLC.Create(m_hWnd);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    glDepthFunc(GL_LESS);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    return made;
}

void COpenGL::StartMove(DWORD id, DWORD elapse)
{
    SetTimer(m_hWnd, id, elapse, nullptr);
}

void COpenGL::StopMove(DWORD id)
{
    KillTimer(m_hWnd, id);
}

} // namespace TK
