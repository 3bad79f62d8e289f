// The binding of dialog handles to their dialog objects, apart from the
// window map: one map for the toolkit and the dialog being created.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"

namespace TK {

class TKUI_API CMapDlg {
public:
    CMapDlg();
    // Removes every entry of this object.
    virtual ~CMapDlg();
    CMapDlg(const CMapDlg&) = delete;
    CMapDlg& operator=(const CMapDlg&) = delete;

    // The object of a handle. An unknown handle is bound to the pending
    // dialog when there is one; otherwise null.
    static CMapDlg* FromHandle(HWND hwnd);
    static CMapDlg* Lookup(HWND hwnd);

    static void AddToMap(CMapDlg* dlg, HWND hwnd);
    static void RemoveFromMap(HWND hwnd);
    static void SetpFirstDlg(CMapDlg* dlg);
    static CMapDlg* GetpFirstDlg();

protected:
    HWND m_hWnd; // the dialog's handle, null until bound
};

} // namespace TK
