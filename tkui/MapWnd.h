// The binding of window handles to their window objects: one map for the
// whole toolkit, and the window whose creation is under way, so that the
// messages sent during CreateWindowExW already find their object.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"

namespace TK {

class TKUI_API CMapWnd {
public:
    CMapWnd();
    // Removes every entry of this object, so that a handle value that
    // Windows reuses later never finds a destroyed object.
    virtual ~CMapWnd();
    CMapWnd(const CMapWnd&) = delete;
    CMapWnd& operator=(const CMapWnd&) = delete;

    // The object of a handle. An unknown handle is bound to the pending
    // window when that has no handle yet (the first message of a new
    // window); otherwise null.
    static CMapWnd* FromHandle(HWND hwnd);
    // The object of a handle, without binding anything.
    static CMapWnd* Lookup(HWND hwnd);

    static void AddToMap(CMapWnd* wnd, HWND hwnd);
    static void RemoveFromMap(HWND hwnd);
    static void SetpFirstWnd(CMapWnd* wnd);
    static CMapWnd* GetpFirstWnd();

protected:
    HWND m_hWnd; // the window handle, null until bound
};

} // namespace TK
