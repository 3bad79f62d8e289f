// The window object: a Win32 window bound to an object from its first
// message to its last (WM_NCDESTROY unbinds it), whose messages reach
// virtual On... handlers through one shared window procedure. Windows of
// other classes (child controls) are subclassed so that their own procedure
// still sees every message after the object's handlers.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/MapWnd.h"

namespace TK {

// The tray icon's callback message, routed to OnNotifyTray.
const UINT WM_NOTIFYTRAY = WM_APP + 0x64;

class TKUI_API CWnd : public CMapWnd {
public:
    CWnd();
    // Destroys the tooltip window, the accelerator table and the window,
    // after unbinding the object, so that no handler runs on an object that
    // is being destroyed. Derived classes that need their own handlers at
    // the end (OnDestroy) destroy the window in their own destructors.
    ~CWnd() override;

    virtual BOOL DestroyWindow();
    // Draws the window's content; the default paint cycle calls it.
    virtual void Draw(HDC dc);
    // CreateWindowExW with the arguments unchanged. The object is pending
    // during the call, so that a window of a class registered with
    // RegisterClassW is bound from its first message; a window of another
    // class is bound and subclassed afterwards. 1, or 0 on failure.
    virtual int Create(DWORD exStyle, const wchar_t* className, const wchar_t* windowName,
                       DWORD style, int x, int y, int width, int height, HWND parent, HMENU menu,
                       HINSTANCE instance, void* param);
    // Posts WM_CLOSE.
    virtual BOOL Close();
    virtual LRESULT MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam);
    // Moves the window rectangle (screen coordinates) by (dx, dy).
    virtual BOOL OffSetWindow(int dx, int dy, BOOL repaint);
    virtual BOOL MoveWindow(const RECT* rect, BOOL repaint);
    virtual BOOL MoveWindow(int x, int y, int width, int height, BOOL repaint);
    // Moves to (x, y) with the client rectangle's size as the window size.
    virtual BOOL MoveWindow(int x, int y, BOOL repaint);
    virtual BOOL EnableWindow(BOOL enable);
    virtual BOOL IsWindowEnabled();
    virtual HWND SetFocus();
    virtual BOOL ShowWindow(int cmdShow);
    virtual BOOL IsWindowVisible();
    virtual BOOL SetWindowTextW(const wchar_t* text);
    // Replaces the accelerator table; 1 on success.
    virtual int CreateAccelerators(ACCEL* table, int count);
    // 1 when there is none, else the result of DestroyAcceleratorTable.
    virtual BOOL DestroyAccelerators();
    // 0 without a table, else Win32 TranslateAcceleratorW on this window.
    virtual int TranslateAcceleratorW(MSG* msg);
    // Replaces the tooltip window (topmost, always tipping, owned by this
    // window); 1 on success.
    virtual int CreateToolTips(HINSTANCE instance);
    // A tool over the client rectangle of `tool` showing `text`; 0 for a
    // null handle or text or without a tooltip window.
    virtual LRESULT AddToolTip(HWND tool, const wchar_t* text);
    virtual BOOL DestroyToolTips();
    // Binds `hwnd` to this object; with a parent, subclasses the window.
    virtual void SetHandle(HWND parent, HWND hwnd);

    // Handlers; the defaults are in brackets.
    virtual void OnClose(); // [DestroyWindow()]
    virtual int OnCreate(CREATESTRUCTW* cs);   // [0; -1 aborts creation]
    virtual int OnNcCreate(CREATESTRUCTW* cs); // [1; 0 aborts creation]
    virtual void OnCommand(UINT code, UINT id, HWND control);
    virtual void OnSysCommand(UINT code, UINT id, HWND control); // not dispatched
    virtual void OnDestroy();
    virtual int OnGetMinMaxInfo(MINMAXINFO* info);
    virtual int OnEraseBkgnd(HDC dc);
    virtual void OnLButtonDown(UINT flags, int x, int y);
    virtual void OnLButtonDblClick(UINT flags, int x, int y);
    virtual void OnLButtonUp(UINT flags, int x, int y);
    virtual void OnRButtonDown(UINT flags, int x, int y);
    virtual void OnRButtonUp(UINT flags, int x, int y);
    virtual void OnMouseMove(UINT flags, int x, int y);
    virtual int OnMouseLeave();
    virtual int OnPaint(HDC dc);       // [BeginPaint, Draw, EndPaint; 0]
    virtual int OnPaintClient(HDC dc); // [as OnPaint]
    virtual int OnNcPaint(HDC dc);     // [as OnPaint]
    virtual int OnSetCursor(HWND hwnd, UINT hitTest, UINT mouseMsg);
    virtual int OnSetFocus(HWND previous);
    virtual int OnKillFocus(HWND next);
    virtual int OnSize(UINT type, int width, int height);
    virtual void OnTimer(UINT_PTR id);
    virtual int OnNotifyTray(WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnCtlColorStatic(HDC dc, HWND control);
    virtual LRESULT OnCtlColorBtn(HDC dc, HWND control);
    virtual LRESULT OnCtlColorEdit(HDC dc, HWND control);
    virtual int OnDrawItem(DRAWITEMSTRUCT* item);
    // [the OnNotify of the window object bound to the sender, when that is
    // another object; else 0]
    virtual LRESULT OnNotify(WPARAM wParam, NMHDR* header);
    virtual int OnVScrool(UINT code, UINT pos, HWND bar);
    virtual int OnHScrool(UINT code, UINT pos, HWND bar);
    virtual LRESULT OnNcHitTest(int x, int y); // [DefWindowProcW]
    virtual int OnShowWindow(BOOL shown, UINT status);
    virtual void OnKeyDown(UINT vk, UINT repeat, UINT flags);
    virtual void OnKeyUp(UINT vk, UINT repeat, UINT flags);
    virtual void OnDeadChar(UINT ch, UINT repeat, UINT flags);
    virtual void OnSysKeyDown(UINT vk, UINT repeat, UINT flags);
    virtual void OnSysKeyUp(UINT vk, UINT repeat, UINT flags);
    virtual void OnSysDeadChar(UINT ch, UINT repeat, UINT flags);
    virtual void OnChar(UINT ch, UINT repeat, UINT flags);
    virtual int OnInputLangChange(UINT charset, HKL layout);
    virtual int OnHelp(); // [1]

    // The object bound to a handle, or null.
    static CWnd* GetpWnd(HWND hwnd);
    // The shared window procedure of every window object.
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // A window class on the shared procedure: redraw on size changes, arrow
    // cursor, the window colour as background. The class atom, 0 on failure.
    static ATOM RegisterClassW(HINSTANCE instance, const wchar_t* className);

    HWND GetHandle() const { return m_hWnd; }
    // Installs m_OldProc as hwnd's procedure; hwnd's previous procedure
    // becomes m_DefProc when that is still null. 0 for a null handle.
    int SubclassWindow(HWND hwnd);
    BOOL UpdateWindow();
    LRESULT SetIcon(HICON icon, BOOL big);
    BOOL InvalidateRect(const RECT* rect, BOOL erase);
    BOOL Invalidate(BOOL erase);
    BOOL GetClientRect(RECT* rect);
    BOOL GetWindowRect(RECT* rect);
    BOOL ScreenToClient(RECT* rect);
    BOOL ClientToScreen(RECT* rect);
    BOOL ScreenToClient(POINT* point);
    BOOL ClientToScreen(POINT* point);

protected:
    // m_DefProc, or DefWindowProcW when that is null.
    LRESULT DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam);

    WNDPROC m_OldProc; // the procedure replaced by subclassing, or null
    WNDPROC m_DefProc; // where unhandled messages go; null: DefWindowProcW
    HACCEL m_hAccel;   // owned, or null
    HWND m_hToolTip;   // owned, or null

private:
    // The paint cycle of the default paint handlers.
    int PaintCycle();
};

} // namespace TK
