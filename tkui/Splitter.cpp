/*
 * Turns mouse drags into moves of a child window that is hidden right after its creation. A press
 * records the cursor's screen position and its distance to the bottom-right corner, then takes the
 * capture. Moves count only while that capture is held: each passes the step since the last one
 * through ReviseSize and on to Resize.
 */
#include "tkui/Splitter.h"

#include "tkbase/Rect.h"
#include "tkui/GdiTools.h"

namespace TK {

CSplitter::CSplitter() {}

CSplitter::~CSplitter() {}

int CSplitter::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    const int made = CWnd::Create(0, L"STATIC", nullptr, style | WS_CHILD, rect.left, rect.top,
                                  rect.right, rect.bottom, parent, ControlId(id), instance,
                                  nullptr);
    if (made)
        CSkin::ShowWindow(SW_HIDE);
    return made;
}

int CSplitter::LoadBitmapW(const wchar_t* path, DWORD pictures)
{
    const int loaded = CSkin::LoadBitmapW(path, pictures);
    if (loaded)
        ShapeFromPicture(path);
    return loaded;
}

void CSplitter::Draw(HDC dc)
{
    CDCState state(dc);
    // A null region removes the clipping, so the picture would then cover the whole client area.
    SelectClipRgn(dc, m_hRgn);
    RECT client = {};
    GetClientRect(&client);
    m_Dib.Draw(dc, 0, 0, client.right, client.bottom, 0, 0, 0, 0, SRCCOPY);
}

int CSplitter::OnEraseBkgnd(HDC)
{
    return 1;
}

void CSplitter::OnLButtonDown(UINT, int x, int y)
{
    m_ptLast = CPoint(x, y);
    ClientToScreen(&m_ptLast);
    RECT client = {};
    GetClientRect(&client);
    m_szGrip = CSize(client.right - x, client.bottom - y);
    SetCapture(m_hWnd);
}

void CSplitter::OnMouseMove(UINT, int, int)
{
    if (GetCapture() != m_hWnd)
        return;
    HWND parent = GetParent(m_hWnd);
    RECT r = {};
    ::GetWindowRect(m_hWnd, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    POINT cursor = {};
    GetCursorPos(&cursor);
    const CSize axes = RoleAxes(GetStyle(STYLE_ROLE));
    // Measured in screen coordinates because the window itself moves under the cursor. With axes
    // (1, 0), going from (300, 200) to (310, 205) gives d = (10, 0).
    CPoint d((cursor.x - m_ptLast.x) * axes.cx, (cursor.y - m_ptLast.y) * axes.cy);
    m_ptLast = cursor;
    const CRect proposed(0, 0, r.right + d.x, r.bottom + d.y);
    if (ReviseSize(proposed, d, m_ptLast))
        m_ptLast = m_ptLast - m_szGrip;
    if (proposed.right == r.right)
        return;
    CRect out;
    Resize(CSize(d.x, d.y), out, 1);
    RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CSplitter::OnLButtonUp(UINT, int, int)
{
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
}

} // namespace TK
