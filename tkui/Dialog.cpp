/*
 * Ties a dialog object to its window and turns dialog messages into calls of its handler methods.
 * DoModal and Create announce the object with SetpFirstDlg before the window exists; DlgProc finds
 * the object for the handle and passes the message to MessageLoop, whose result goes back to the
 * dialog manager. Unbind cuts the tie when the window is gone. The OK and Apply buttons both apply
 * changes through Apply.
 */
#include "tkui/Dialog.h"

#include "tkui/Module.h"

namespace TK {

namespace {

inline int Lo(LPARAM value) { return LOWORD(value); }
inline int Hi(LPARAM value) { return HIWORD(value); }

INT_PTR NullBrush()
{
    // A stock brush needs no deletion. The null brush paints nothing, so what lies behind a
    // control stays visible.
    return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
}

} // namespace

CDialog::CDialog() : m_hParent(nullptr), m_nID(0) {}

CDialog::CDialog(unsigned short templateId, HWND parent) : m_hParent(parent), m_nID(templateId) {}

CDialog::~CDialog() {}

BOOL CDialog::IsApply()
{
    // Without an ID_APPLY control this is FALSE, and OK closes the dialog without applying.
    return ::IsWindowEnabled(GetDlgItem(m_hWnd, ID_APPLY));
}

BOOL CDialog::SetApply(BOOL enable)
{
    return ::EnableWindow(GetDlgItem(m_hWnd, ID_APPLY), enable);
}

void CDialog::DoApply()
{
    // The disabled button marks the changes as applied; an override that leaves it enabled makes
    // OK apply them again.
    SetApply(FALSE);
}

// The second argument of EndDialog becomes DoModal's result: 1 for OK, 2 for Cancel.
BOOL CDialog::Ok() { return EndDialog(m_hWnd, 1); }
BOOL CDialog::Cancel() { return EndDialog(m_hWnd, 2); }
BOOL CDialog::ShowWindow(int cmdShow) { return ::ShowWindow(m_hWnd, cmdShow); }

BOOL CDialog::MoveWindow(const RECT* rect, BOOL repaint)
{
    // `rect` holds corners, so the size is a difference: {10, 20, 110, 70} gives 100 by 50.
    return ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left,
                        rect->bottom - rect->top, repaint);
}

BOOL CDialog::SetWindowTextW(const wchar_t* text) { return ::SetWindowTextW(m_hWnd, text); }
BOOL CDialog::DestroyWindow() { return ::DestroyWindow(m_hWnd); }
BOOL CDialog::Invalidate(BOOL erase) { return ::InvalidateRect(m_hWnd, nullptr, erase); }

INT_PTR CDialog::MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam)
{
    HDC dc = reinterpret_cast<HDC>(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    switch (msg) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_SIZE:
        return OnSize(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
    case WM_PAINT:
        return OnPaint(dc);
    case WM_ERASEBKGND:
        return OnEraseBkgnd(dc);
    case WM_SHOWWINDOW:
        return OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
    case WM_GETMINMAXINFO:
        return OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
    case WM_NOTIFY:
        return OnNotify(wParam, lParam);
    case WM_HELP:
        return OnHelp();
    case WM_COMMAND:
        return OnCommand(HIWORD(wParam), LOWORD(wParam), control);
    case WM_CTLCOLOREDIT:
        return OnCtlColorEdit(dc, control);
    case WM_CTLCOLORBTN:
        return OnCtlColorBtn(dc, control);
    case WM_CTLCOLORDLG:
        return OnCtlColorDlg(dc, control);
    case WM_CTLCOLORSTATIC:
        return OnCtlColorStatic(dc, control);
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        return 0;
    case WM_RBUTTONDOWN:
        OnRButtonDown(static_cast<UINT>(wParam), Lo(lParam), Hi(lParam));
        return 0;
    default:
        return 0;
    }
}

INT_PTR CALLBACK CDialog::DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    CDialog* dlg = static_cast<CDialog*>(FromHandle(hwnd));
    // An unbound handle is left to the dialog manager (FALSE).
    if (!dlg)
        return FALSE;
    INT_PTR result = dlg->MessageLoop(msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        // Looked up again instead of using dlg, which may have been unbound while the message was
        // handled.
        if (CDialog* still = static_cast<CDialog*>(Lookup(hwnd)))
            still->Unbind();
    }
    return result;
}

void CDialog::Unbind()
{
    if (m_hWnd)
        RemoveFromMap(m_hWnd);
    m_hWnd = nullptr;
}

INT_PTR CDialog::DoModal(HINSTANCE instance)
{
    if (!m_hParent)
        return 0;
    HINSTANCE program = GetModuleHandleW(nullptr);
    // Only the program's own handle takes the template from the program; any other value, null
    // included, takes it from GetTkuiModule.
    HINSTANCE module = instance == program ? program : GetTkuiModule();
    SetpFirstDlg(this);
    INT_PTR result =
        DialogBoxParamW(module, MAKEINTRESOURCEW(m_nID), m_hParent, DlgProc, 0);
    // Cleared only while it still names this object, so another dialog announced in the meantime
    // keeps its place.
    if (GetpFirstDlg() == this)
        SetpFirstDlg(nullptr);
    Unbind();
    return result;
}

HWND CDialog::Create()
{
    if (!m_hParent)
        return nullptr;
    SetpFirstDlg(this);
    HWND hwnd = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_nID), m_hParent,
                                   DlgProc, 0);
    if (GetpFirstDlg() == this)
        SetpFirstDlg(nullptr);
    // Returns m_hWnd and not hwnd, so the result is also null when the window is not bound to this
    // object.
    return hwnd ? m_hWnd : nullptr;
}

void CDialog::Apply()
{
    HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    DoApply();
    SetCursor(previous);
}

void CDialog::OnDestroy() {}
// 0 keeps the dialog manager from giving the default control the focus.
INT_PTR CDialog::OnInitDialog() { return 0; }
INT_PTR CDialog::OnCtlColorDlg(HDC, HWND) { return NullBrush(); }
INT_PTR CDialog::OnCtlColorStatic(HDC, HWND) { return NullBrush(); }
INT_PTR CDialog::OnCtlColorBtn(HDC, HWND) { return NullBrush(); }
INT_PTR CDialog::OnCtlColorEdit(HDC, HWND) { return NullBrush(); }
INT_PTR CDialog::OnPaint(HDC) { return 0; }

INT_PTR CDialog::OnCommand(UINT, UINT id, HWND)
{
    switch (id) {
    case ID_OK:
        if (IsApply())
            Apply();
        return Ok();
    case ID_CANCEL:
        return Cancel();
    case ID_HELP:
        OnHelp();
        return 1;
    case ID_APPLY:
        Apply();
        return 1;
    default:
        return 0;
    }
}

void CDialog::OnLButtonDown(UINT, int, int) {}
void CDialog::OnRButtonDown(UINT, int, int) {}
INT_PTR CDialog::OnNotify(WPARAM, LPARAM) { return 0; }
INT_PTR CDialog::OnSize(UINT, int, int) { return 0; }

INT_PTR CDialog::OnShowWindow(BOOL shown, UINT)
{
    if (!shown)
        return 0;
    // Called at every showing, not just once at creation.
    OnTranslate();
    return 1;
}

INT_PTR CDialog::OnGetMinMaxInfo(MINMAXINFO*) { return 0; }
void CDialog::OnTranslate() {}
INT_PTR CDialog::OnEraseBkgnd(HDC) { return 0; }
INT_PTR CDialog::OnHelp() { return 1; }

} // namespace TK
