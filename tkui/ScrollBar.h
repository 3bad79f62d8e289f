// A scroll bar control of its own (not a framework window) whose keys
// scroll it: Page Up and Down, Home, End and the arrows. Its operations act
// on the control itself (SB_CTL). The window goes with its parent's; the
// owner deletes the object.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"

namespace TK {

class CWnd;

class TKUI_API CScrollBar {
public:
    CScrollBar();
    // Destroys the bar's window when it still exists.
    virtual ~CScrollBar();
    CScrollBar(const CScrollBar&) = delete;
    CScrollBar& operator=(const CScrollBar&) = delete;

    // Forgets the window (its parent is being destroyed).
    virtual void OnDestroy();

    // A "scrollbar" window of `style` at `rect` (x, y, width, height) on
    // the parent's window, with the key handling; 1, or 0 on failure.
    int Create(DWORD style, const RECT& rect, CWnd* parent, DWORD id);

    BOOL GetScrollInfo(SCROLLINFO* info);
    int SetScrollInfo(SCROLLINFO* info, BOOL redraw);
    BOOL GetScrollRange(int* minPos, int* maxPos);
    int GetScrollPos();
    // Each sets only that part; the result of SetScrollInfo.
    int SetScrollPage(UINT page, BOOL redraw);
    int SetScrollRange(int minPos, int maxPos, BOOL redraw);
    int SetScrollPos(int pos, BOOL redraw);
    BOOL ShowScrollBar(BOOL show);
    int IsShow() const { return m_bShow; }
    // Enables or disables the arrows, then repaints without erasing.
    BOOL EnableScrollBar(UINT arrows);
    BOOL Invalidate(BOOL erase);
    BOOL MoveWindow(int x, int y, int width, int height, BOOL repaint);
    HWND GetHandle() const { return m_hWnd; }

    // The replacing window procedure of every scroll bar.
    static LRESULT CALLBACK KeyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

protected:
    HWND m_hWnd;
    int m_bShow; // the last value given to ShowScrollBar
};

} // namespace TK
