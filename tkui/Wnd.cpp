/*
 * Binds a Win32 window to a C++ object and turns its messages into virtual handler calls. Create
 * marks the object as pending so that the first message reaching WndProc can be matched to it; a
 * window of a foreign class is bound afterwards by SetHandle, which puts WndProc in front of its
 * procedure when there is a parent. WndProc finds the object, MessageLoop unpacks the parameters
 * and picks the handler, and DefaultProc takes what is left over. The handle map is the shared
 * state: its entry goes at WM_NCDESTROY or in the destructor.
 */
#include "tkui/Wnd.h"

#include <commctrl.h>

namespace TK {

namespace {

// Packed message parameters, taken as unsigned 16-bit values.
inline int Lo(LPARAM value) { return LOWORD(value); }
inline int Hi(LPARAM value) { return HIWORD(value); }

} // namespace

CWnd::CWnd() : m_OldProc(nullptr), m_DefProc(nullptr), m_hAccel(nullptr), m_hToolTip(nullptr) {}

CWnd::~CWnd()
{
    // The tooltip goes first because m_hWnd owns it: Windows destroys owned windows along with
    // their owner, and m_hToolTip would then hold a dead handle.
    DestroyToolTips();
    DestroyAccelerators();
    if (m_hWnd) {
        HWND hwnd = m_hWnd;
        // Unbinding comes before the window is destroyed, since WM_DESTROY and WM_NCDESTROY are
        // sent during that call and would otherwise reach an object whose derived part is already
        // gone.
        RemoveFromMap(hwnd);
        m_hWnd = nullptr;
        // Its last messages go straight to the control's own procedure, or
        // to the default one, never to another object waiting for a handle.
        WNDPROC last = m_OldProc ? m_OldProc : DefWindowProcW;
        // The procedure is swapped only while WndProc is still the outermost one. If other code
        // has subclassed the window since, replacing its procedure would cut it out of the chain.
        if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == WndProc)
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(last));
        ::DestroyWindow(hwnd);
    }
}

// Succeeds at once without a window, so a second call is harmless. Inside the Win32 call WndProc
// receives the last messages, so OnDestroy runs before this returns. On failure the handle is
// kept.
BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return TRUE;
    BOOL ok = ::DestroyWindow(m_hWnd);
    if (ok)
        m_hWnd = nullptr;
    return ok;
}

void CWnd::Draw(HDC) {}

int CWnd::Create(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style,
                 int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                 void* param)
{
    // Must come before CreateWindowExW, which sends messages such as WM_NCCREATE before it returns
    // the handle.
    SetpFirstWnd(this);
    HWND hwnd = CreateWindowExW(exStyle, className, windowName, style, x, y, width, height, parent,
                                menu, instance, param);
    // A window of another class never claims the pending object, so it is withdrawn here, also
    // after a failure; otherwise the next unknown handle could be bound to it. The test leaves a
    // different pending object alone.
    if (GetpFirstWnd() == this)
        SetpFirstWnd(nullptr);
    if (!hwnd)
        return 0;
    // True when no message bound the object during creation, as for a system control. Without a
    // parent SetHandle still binds the handle but does not subclass.
    if (Lookup(hwnd) != this)
        SetHandle(parent, hwnd);
    return 1;
}

BOOL CWnd::Close()
{
    return PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

LRESULT CWnd::DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // CallWindowProcW is used rather than a direct call because a procedure value read from a
    // window can be a special handle instead of a function address.
    if (m_DefProc)
        return CallWindowProcW(m_DefProc, m_hWnd, msg, wParam, lParam);
    return DefWindowProcW(m_hWnd, msg, wParam, lParam);
}

// A case ends in one of three ways, and overrides depend on which: the handler's value is the
// answer, the answer is fixed at 0, or the case breaks and DefaultProc runs after the handler,
// whose result is dropped. So OnChar cannot keep a character from the default procedure, while
// OnSize replaces the default handling.
LRESULT CWnd::MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam)
{
    const UINT wlo = LOWORD(wParam), whi = HIWORD(wParam);
    HDC dc = reinterpret_cast<HDC>(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    switch (msg) {
    case WM_CREATE:
        return OnCreate(reinterpret_cast<CREATESTRUCTW*>(lParam));
    case WM_NCCREATE:
        return OnNcCreate(reinterpret_cast<CREATESTRUCTW*>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_SIZE:
        return OnSize(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
    case WM_SETFOCUS:
        return OnSetFocus(reinterpret_cast<HWND>(wParam));
    case WM_KILLFOCUS:
        return OnKillFocus(reinterpret_cast<HWND>(wParam));
    case WM_PAINT:
        OnPaint(dc);
        // DefaultProc still sees WM_PAINT, but BeginPaint in the default handler has validated the
        // update region, so nothing is left to paint.
        break;
    case WM_NCPAINT:
        OnNcPaint(dc);
        break;
    case WM_PRINTCLIENT:
        OnPaintClient(dc);
        break;
    case WM_ERASEBKGND:
        return OnEraseBkgnd(dc);
    case WM_SHOWWINDOW:
        return OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
    case WM_SETCURSOR:
        return OnSetCursor(reinterpret_cast<HWND>(wParam), Lo(lParam), Hi(lParam));
    case WM_GETMINMAXINFO:
        return OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
    case WM_DRAWITEM:
        return OnDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
    case WM_NOTIFY:
        return OnNotify(wParam, reinterpret_cast<NMHDR*>(lParam));
    case WM_INPUTLANGCHANGE:
        return OnInputLangChange(static_cast<UINT>(wParam), reinterpret_cast<HKL>(lParam));
    case WM_HELP:
        return OnHelp();
    case WM_NCHITTEST:
        return OnNcHitTest(Lo(lParam), Hi(lParam));
    case WM_KEYDOWN:
        // For key and character messages the low word of lParam is the repeat count and the high
        // word holds the scan code and state bits.
        OnKeyDown(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_KEYUP:
        OnKeyUp(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_CHAR:
        OnChar(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_DEADCHAR:
        OnDeadChar(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_SYSKEYDOWN:
        OnSysKeyDown(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_SYSKEYUP:
        OnSysKeyUp(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_SYSDEADCHAR:
        OnSysDeadChar(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_COMMAND:
        // For WM_COMMAND the high word is the notification code and the low word the control or
        // menu id, hence the swapped order.
        OnCommand(whi, wlo, control);
        return 0;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_HSCROLL:
        // Scroll messages pack the words the other way round: the code is low and the position
        // high. The position therefore has 16 bits; a larger thumb position has to be read with
        // GetScrollInfo.
        return OnHScrool(wlo, whi, control);
    case WM_VSCROLL:
        return OnVScrool(wlo, whi, control);
    case WM_CTLCOLOREDIT:
        return OnCtlColorEdit(dc, control);
    case WM_CTLCOLORBTN:
        return OnCtlColorBtn(dc, control);
    case WM_CTLCOLORSTATIC:
        return OnCtlColorStatic(dc, control);
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClick(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_RBUTTONDOWN:
        OnRButtonDown(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_RBUTTONUP:
        OnRButtonUp(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        break;
    case WM_MOUSELEAVE:
        return OnMouseLeave();
    case WM_NOTIFYTRAY:
        OnNotifyTray(wParam, lParam);
        break;
    default:
        break;
    }
    return DefaultProc(msg, wParam, lParam);
}

// Runs the object's handlers first and then, for a subclassed window, the procedure it had before.
// The value returned is the one from the handlers, not from that second call.
LRESULT CALLBACK CWnd::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = GetpWnd(hwnd);
    if (!wnd)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    // Copied first: a handler may end the object.
    const WNDPROC oldProc = wnd->m_OldProc;
    LRESULT result = wnd->MessageLoop(msg, wParam, lParam);
    // IsWindow is asked because a handler may have destroyed the window, which leaves the old
    // procedure nothing to work on.
    if (oldProc && IsWindow(hwnd))
        CallWindowProcW(oldProc, hwnd, msg, wParam, lParam);
    // The object is looked up again instead of using wnd, which a handler may have deleted by now.
    if (msg == WM_NCDESTROY) {
        // The last message: from here on the handle is nobody's.
        if (CWnd* still = static_cast<CWnd*>(Lookup(hwnd))) {
            RemoveFromMap(hwnd);
            // The object may already hold another window's handle, which must survive the end of
            // this one.
            if (still->m_hWnd == hwnd)
                still->m_hWnd = nullptr;
            // Cleared so that an object bound to a new window later does not pass its messages to
            // this window's procedure.
            still->m_OldProc = nullptr;
        }
    }
    return result;
}

CWnd* CWnd::GetpWnd(HWND hwnd)
{
    return static_cast<CWnd*>(FromHandle(hwnd));
}

ATOM CWnd::RegisterClassW(HINSTANCE instance, const wchar_t* className)
{
    WNDCLASSW wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Win32 takes a system colour index plus one in place of a brush; the added one keeps index 0
    // from looking like a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = className;
    // Registering the same name twice for one instance fails and gives 0, although the first class
    // stays usable.
    return ::RegisterClassW(&wc);
}

void CWnd::SetHandle(HWND parent, HWND hwnd)
{
    m_hWnd = hwnd;
    // The map entry is made before WndProc is installed, so the first message that arrives through
    // it already finds this object.
    AddToMap(this, hwnd);
    if (!parent || !hwnd)
        return;
    WNDPROC previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    // A window of a class on the shared procedure needs no subclassing
    // (and would call itself forever).
    if (previous == WndProc)
        return;
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WndProc));
    m_OldProc = previous;
}

int CWnd::SubclassWindow(HWND hwnd)
{
    if (!hwnd)
        return 0;
    LONG_PTR previous =
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_OldProc));
    // A procedure already held stays, so a second call does not redirect DefaultProc.
    if (!m_DefProc)
        m_DefProc = reinterpret_cast<WNDPROC>(previous);
    return 1;
}

BOOL CWnd::OffSetWindow(int dx, int dy, BOOL repaint)
{
    RECT rect;
    if (!::GetWindowRect(m_hWnd, &rect))
        return FALSE;
    OffsetRect(&rect, dx, dy);
    return ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, repaint);
}

BOOL CWnd::MoveWindow(const RECT* rect, BOOL repaint)
{
    // The rectangle holds edges, while Win32 wants a size: {10, 20, 110, 70} becomes position (10,
    // 20) and size 100 x 50.
    return ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left,
                        rect->bottom - rect->top, repaint);
}

BOOL CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    return ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

BOOL CWnd::MoveWindow(int x, int y, BOOL repaint)
{
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    // A client rectangle starts at (0, 0), so its right and bottom are the width and height.
    return ::MoveWindow(m_hWnd, x, y, client.right, client.bottom, repaint);
}

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() { return ::IsWindowEnabled(m_hWnd); }
HWND CWnd::SetFocus() { return ::SetFocus(m_hWnd); }
BOOL CWnd::ShowWindow(int cmdShow) { return ::ShowWindow(m_hWnd, cmdShow); }
BOOL CWnd::IsWindowVisible() { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::SetWindowTextW(const wchar_t* text) { return ::SetWindowTextW(m_hWnd, text); }

int CWnd::CreateAccelerators(ACCEL* table, int count)
{
    // The old table goes before the new one is made, so after a failure the window has no
    // accelerators at all.
    DestroyAccelerators();
    m_hAccel = CreateAcceleratorTableW(table, count);
    return m_hAccel ? 1 : 0;
}

BOOL CWnd::DestroyAccelerators()
{
    if (!m_hAccel)
        return TRUE;
    BOOL ok = DestroyAcceleratorTable(m_hAccel);
    // Cleared whatever the result, so the same handle is not destroyed twice.
    m_hAccel = nullptr;
    return ok;
}

int CWnd::TranslateAcceleratorW(MSG* msg)
{
    if (!m_hAccel)
        return 0;
    // A nonzero result means the message is used up and must not be translated or dispatched
    // again. A matched menu or plain command arrives in OnCommand with code 1 and a null control.
    return ::TranslateAcceleratorW(m_hWnd, m_hAccel, msg);
}

int CWnd::CreateToolTips(HINSTANCE instance)
{
    // The new tooltip is owned by m_hWnd, so the window should exist before this call. Tools added
    // to the previous tooltip are lost and have to be added again.
    DestroyToolTips();
    m_hToolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 m_hWnd, nullptr, instance, nullptr);
    return m_hToolTip ? 1 : 0;
}

LRESULT CWnd::AddToolTip(HWND tool, const wchar_t* text)
{
    if (!tool || !text || !m_hToolTip)
        return 0;
    TTTOOLINFOW info = {};
    // The size without the fields of later versions, which need a newer
    // common-controls library than the program asks for.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    // With TTF_SUBCLASS the tooltip watches the tool's mouse messages itself, so nobody has to
    // relay them.
    info.uFlags = TTF_SUBCLASS;
    // The rectangle is relative to this window and is taken once; the active area does not follow
    // when the tool is resized later.
    info.hwnd = tool;
    ::GetClientRect(tool, &info.rect);
    info.lpszText = const_cast<wchar_t*>(text);
    return SendMessageW(m_hToolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

BOOL CWnd::DestroyToolTips()
{
    if (!m_hToolTip)
        return TRUE;
    BOOL ok = ::DestroyWindow(m_hToolTip);
    m_hToolTip = nullptr;
    return ok;
}

BOOL CWnd::UpdateWindow() { return ::UpdateWindow(m_hWnd); }

LRESULT CWnd::SetIcon(HICON icon, BOOL big)
{
    // The result is the previous icon's handle. The window does not take ownership of the icon,
    // which must outlive its use here.
    return SendMessageW(m_hWnd, WM_SETICON, big ? ICON_BIG : ICON_SMALL,
                        reinterpret_cast<LPARAM>(icon));
}

BOOL CWnd::InvalidateRect(const RECT* rect, BOOL erase) { return ::InvalidateRect(m_hWnd, rect, erase); }
BOOL CWnd::Invalidate(BOOL erase) { return ::InvalidateRect(m_hWnd, nullptr, erase); }
BOOL CWnd::GetClientRect(RECT* rect) { return ::GetClientRect(m_hWnd, rect); }
BOOL CWnd::GetWindowRect(RECT* rect) { return ::GetWindowRect(m_hWnd, rect); }

BOOL CWnd::ScreenToClient(RECT* rect)
{
    // RECT stores left, top and right, bottom as two pairs laid out like POINT, so each corner
    // converts in place. If the first conversion fails the second is skipped.
    return ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->left)) &&
           ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}

BOOL CWnd::ClientToScreen(RECT* rect)
{
    return ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->left)) &&
           ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&rect->right));
}

BOOL CWnd::ScreenToClient(POINT* point) { return ::ScreenToClient(m_hWnd, point); }
BOOL CWnd::ClientToScreen(POINT* point) { return ::ClientToScreen(m_hWnd, point); }

int CWnd::PaintCycle()
{
    PAINTSTRUCT ps;
    // The DC is valid only until EndPaint, so Draw must not keep it. BeginPaint also validates the
    // update region; without that Windows would go on sending WM_PAINT.
    HDC dc = BeginPaint(m_hWnd, &ps);
    Draw(dc);
    EndPaint(m_hWnd, &ps);
    return 0;
}

// Ends the window but not the thread's message loop; posting WM_QUIT is left to overrides.
void CWnd::OnClose() { DestroyWindow(); }
int CWnd::OnCreate(CREATESTRUCTW*) { return 0; }
int CWnd::OnNcCreate(CREATESTRUCTW*) { return 1; }
void CWnd::OnCommand(UINT, UINT, HWND) {}
void CWnd::OnSysCommand(UINT, UINT, HWND) {}
void CWnd::OnDestroy() {}
int CWnd::OnGetMinMaxInfo(MINMAXINFO*) { return 0; }
int CWnd::OnEraseBkgnd(HDC) { return 0; }
void CWnd::OnLButtonDown(UINT, int, int) {}
void CWnd::OnLButtonDblClick(UINT, int, int) {}
void CWnd::OnLButtonUp(UINT, int, int) {}
void CWnd::OnRButtonDown(UINT, int, int) {}
void CWnd::OnRButtonUp(UINT, int, int) {}
void CWnd::OnMouseMove(UINT, int, int) {}
int CWnd::OnMouseLeave() { return 0; }
int CWnd::OnPaint(HDC) { return PaintCycle(); }
int CWnd::OnPaintClient(HDC) { return PaintCycle(); }
int CWnd::OnNcPaint(HDC) { return PaintCycle(); }
int CWnd::OnSetCursor(HWND, UINT, UINT) { return 0; }
int CWnd::OnSetFocus(HWND) { return 0; }
int CWnd::OnKillFocus(HWND) { return 0; }
int CWnd::OnSize(UINT, int, int) { return 0; }
void CWnd::OnTimer(UINT_PTR) {}
int CWnd::OnNotifyTray(WPARAM, LPARAM) { return 0; }
LRESULT CWnd::OnCtlColorStatic(HDC, HWND) { return 0; }
LRESULT CWnd::OnCtlColorBtn(HDC, HWND) { return 0; }
LRESULT CWnd::OnCtlColorEdit(HDC, HWND) { return 0; }
int CWnd::OnDrawItem(DRAWITEMSTRUCT*) { return 0; }

LRESULT CWnd::OnNotify(WPARAM wParam, NMHDR* header)
{
    if (!header)
        return 0;
    CWnd* sender = static_cast<CWnd*>(Lookup(header->hwndFrom));
    // Controls notify their parent, so this hands the message back to the control's own object.
    // There the sender is the object itself, the test fails and 0 is returned, which stops the
    // recursion.
    if (sender && sender != this)
        return sender->OnNotify(wParam, header);
    return 0;
}

int CWnd::OnVScrool(UINT, UINT, HWND) { return 0; }
int CWnd::OnHScrool(UINT, UINT, HWND) { return 0; }

LRESULT CWnd::OnNcHitTest(int x, int y)
{
    // Repacking keeps the low 16 bits, so negative screen coordinates survive: -5 arrives as 65531
    // and is packed as 0xFFFB, which reads as -5 again.
    return DefWindowProcW(m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(x, y));
}

int CWnd::OnShowWindow(BOOL, UINT) { return 0; }
void CWnd::OnKeyDown(UINT, UINT, UINT) {}
void CWnd::OnKeyUp(UINT, UINT, UINT) {}
void CWnd::OnDeadChar(UINT, UINT, UINT) {}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {}
void CWnd::OnSysKeyUp(UINT, UINT, UINT) {}
void CWnd::OnSysDeadChar(UINT, UINT, UINT) {}
void CWnd::OnChar(UINT, UINT, UINT) {}
int CWnd::OnInputLangChange(UINT, HKL) { return 0; }
int CWnd::OnHelp() { return 1; }

} // namespace TK
