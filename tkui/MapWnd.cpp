/*
 * Gives windows access to the single CHandleMap<CMapWnd>, which keeps both the handle entries and
 * the pending window that FromHandle may bind.
 */
#include "tkui/MapWnd.h"

#include "tkui/HandleMap.h"

namespace TK {

namespace {

CHandleMap<CMapWnd>& Map()
{
    return CHandleMap<CMapWnd>::Instance();
}

} // namespace

CMapWnd::CMapWnd() : m_hWnd(nullptr) {}

CMapWnd::~CMapWnd()
{
    Map().RemoveObject(this);
}

CMapWnd* CMapWnd::FromHandle(HWND hwnd)
{
    // The flag is false here and true for dialogs, so the two maps bind by different rules.
    return Map().Bind(hwnd, &CMapWnd::m_hWnd, false);
}

CMapWnd* CMapWnd::Lookup(HWND hwnd)
{
    return Map().Lookup(hwnd);
}

void CMapWnd::AddToMap(CMapWnd* wnd, HWND hwnd)
{
    Map().Add(wnd, hwnd);
}

void CMapWnd::RemoveFromMap(HWND hwnd)
{
    Map().Remove(hwnd);
}

void CMapWnd::SetpFirstWnd(CMapWnd* wnd)
{
    Map().m_pPending = wnd;
}

CMapWnd* CMapWnd::GetpFirstWnd()
{
    return Map().m_pPending;
}

} // namespace TK
