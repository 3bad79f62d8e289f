// The dialog object: a dialog made from a template that carries only
// control identifiers, bound to its handle from its first message to its
// last, whose messages reach virtual On... handlers through one shared
// dialog procedure. Texts are set in OnTranslate, each time it is shown.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/MapDlg.h"

namespace TK {

class TKUI_API CDialog : public CMapDlg {
public:
    enum { ID_OK = 1, ID_CANCEL = 2, ID_HELP = 9, ID_APPLY = 20 };

    CDialog();
    CDialog(unsigned short templateId, HWND parent);
    ~CDialog() override;

    virtual BOOL IsApply();
    virtual BOOL SetApply(BOOL enable);
    // Stores the dialog's settings; the base disables Apply.
    virtual void DoApply();
    virtual BOOL Ok();     // EndDialog(1)
    virtual BOOL Cancel(); // EndDialog(2)
    virtual BOOL ShowWindow(int cmdShow);
    virtual BOOL MoveWindow(const RECT* rect, BOOL repaint);
    virtual BOOL SetWindowTextW(const wchar_t* text);
    virtual BOOL DestroyWindow();
    // Every listed message returns its handler's result; anything else 0,
    // which leaves the message to the system's dialog manager.
    virtual INT_PTR MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual void OnDestroy();
    virtual INT_PTR OnInitDialog(); // [0]
    virtual INT_PTR OnCtlColorDlg(HDC dc, HWND dialog);     // [null brush]
    virtual INT_PTR OnCtlColorStatic(HDC dc, HWND control); // [null brush]
    virtual INT_PTR OnCtlColorBtn(HDC dc, HWND control);    // [null brush]
    virtual INT_PTR OnCtlColorEdit(HDC dc, HWND control);   // [null brush]
    virtual INT_PTR OnPaint(HDC dc);                        // [0]
    // [OK: apply when Apply is enabled, then Ok(); Cancel; Help: OnHelp(),
    // 1; Apply: apply, 1; anything else 0]
    virtual INT_PTR OnCommand(UINT code, UINT id, HWND control);
    virtual void OnLButtonDown(UINT flags, int x, int y);
    virtual void OnRButtonDown(UINT flags, int x, int y);
    virtual INT_PTR OnNotify(WPARAM wParam, LPARAM lParam); // [0]
    virtual INT_PTR OnSize(UINT type, int width, int height);
    // [shown: OnTranslate(), 1; hidden: 0]
    virtual INT_PTR OnShowWindow(BOOL shown, UINT status);
    virtual INT_PTR OnGetMinMaxInfo(MINMAXINFO* info);
    // Sets every text of the dialog, usually from the language table.
    virtual void OnTranslate();
    virtual INT_PTR OnEraseBkgnd(HDC dc);
    virtual INT_PTR OnHelp(); // [1]

    // The modal dialog; its template comes from the program's module when
    // `instance` is the program's handle, else from tkui's own module.
    // 0 without an owner; else the EndDialog value (-1 for a missing
    // template).
    INT_PTR DoModal(HINSTANCE instance);
    // The modeless dialog from the program's module; null without an owner.
    HWND Create();
    BOOL Invalidate(BOOL erase);
    HWND GetHandle() const { return m_hWnd; }
    unsigned short GetID() const { return m_nID; }

    // The shared dialog procedure of every dialog object.
    static INT_PTR CALLBACK DlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

protected:
    HWND m_hParent;         // the owner; a dialog without one is never shown
    unsigned short m_nID;   // the template's resource identifier

private:
    // DoApply under the wait cursor.
    void Apply();
    void Unbind();
};

} // namespace TK
