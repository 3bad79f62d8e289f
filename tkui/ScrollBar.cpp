/*
 * Wraps a system scroll bar control and replaces its window procedure with KeyProc, which turns
 * navigation keys into WM_VSCROLL messages and hands every message on to the system's procedure.
 * Create installs KeyProc and saves the former procedure in one variable shared by all bars. The
 * remaining methods pass SB_CTL, since m_hWnd is itself the control.
 */
#include "tkui/ScrollBar.h"

#include "tkui/GdiTools.h"
#include "tkui/Wnd.h"

namespace TK {

namespace {

// All scroll bars have the system's scroll bar procedure.
WNDPROC g_ScrollProc = nullptr;

// The scroll code of a key, or -1.
int ScrollCode(WPARAM key)
{
    switch (key) {
    case VK_PRIOR:
        return SB_PAGEUP;
    case VK_NEXT:
        return SB_PAGEDOWN;
    case VK_END:
        return SB_BOTTOM;
    case VK_HOME:
        return SB_TOP;
    case VK_UP:
        return SB_LINEUP;
    case VK_DOWN:
        return SB_LINEDOWN;
    default:
        return -1;
    }
}

} // namespace

CScrollBar::CScrollBar() : m_hWnd(nullptr), m_bShow(0) {}

CScrollBar::~CScrollBar()
{
    // The parent may have destroyed the bar already, so the handle is checked first.
    if (m_hWnd && IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
}

void CScrollBar::OnDestroy()
{
    m_hWnd = nullptr;
}

LRESULT CALLBACK CScrollBar::KeyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SETFOCUS) {
        SetFocus(hwnd);
    } else if (msg == WM_KEYDOWN) {
        const int code = ScrollCode(wParam);
        // SB_LINEUP is 0, so zero must pass; only -1 means that the key does not scroll.
        if (code >= 0)
            SendMessageW(hwnd, WM_VSCROLL, static_cast<WPARAM>(code), 0);
    }
    // Keys handled above are passed on as well.
    return CallWindowProcW(g_ScrollProc, hwnd, msg, wParam, lParam);
}

int CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, DWORD id)
{
    HWND parentWnd = parent ? parent->GetHandle() : nullptr;
    // The style is used as given; WS_CHILD is not added here.
    m_hWnd = CreateWindowExW(0, L"scrollbar", nullptr, style, rect.left, rect.top, rect.right,
                             rect.bottom, parentWnd, ControlId(id), GetModuleHandleW(nullptr),
                             nullptr);
    if (!m_hWnd)
        return 0;
    const WNDPROC previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&KeyProc)));
    // Saving KeyProc as the former procedure would make it call itself without end.
    if (previous != &KeyProc)
        g_ScrollProc = previous;
    return 1;
}

BOOL CScrollBar::GetScrollInfo(SCROLLINFO* info)
{
    // The caller must fill in cbSize and fMask beforehand.
    return ::GetScrollInfo(m_hWnd, SB_CTL, info);
}

int CScrollBar::SetScrollInfo(SCROLLINFO* info, BOOL redraw)
{
    return ::SetScrollInfo(m_hWnd, SB_CTL, info, redraw);
}

BOOL CScrollBar::GetScrollRange(int* minPos, int* maxPos)
{
    return ::GetScrollRange(m_hWnd, SB_CTL, minPos, maxPos);
}

int CScrollBar::GetScrollPos()
{
    return ::GetScrollPos(m_hWnd, SB_CTL);
}

int CScrollBar::SetScrollPage(UINT page, BOOL redraw)
{
    // The mask limits the change to the page size, so the zeroed range and position are ignored.
    SCROLLINFO info = {sizeof(info), SIF_PAGE};
    info.nPage = page;
    return SetScrollInfo(&info, redraw);
}

int CScrollBar::SetScrollRange(int minPos, int maxPos, BOOL redraw)
{
    SCROLLINFO info = {sizeof(info), SIF_RANGE};
    info.nMin = minPos;
    info.nMax = maxPos;
    return SetScrollInfo(&info, redraw);
}

int CScrollBar::SetScrollPos(int pos, BOOL redraw)
{
    SCROLLINFO info = {sizeof(info), SIF_POS};
    info.nPos = pos;
    return SetScrollInfo(&info, redraw);
}

BOOL CScrollBar::ShowScrollBar(BOOL show)
{
    // Records the request, whether or not the call below succeeds.
    m_bShow = show;
    return ::ShowScrollBar(m_hWnd, SB_CTL, show);
}

BOOL CScrollBar::EnableScrollBar(UINT arrows)
{
    const BOOL result = ::EnableScrollBar(m_hWnd, SB_CTL, arrows);
    Invalidate(FALSE);
    return result;
}

BOOL CScrollBar::Invalidate(BOOL erase)
{
    return ::InvalidateRect(m_hWnd, nullptr, erase);
}

BOOL CScrollBar::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    return ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

} // namespace TK
