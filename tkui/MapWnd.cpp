#include "tkui/MapWnd.h"

#include "tkui/HandleMap.h"

namespace TK {

namespace {

CHandleMap<CMapWnd>& Map()
{
    static CHandleMap<CMapWnd> s_Map;
    return s_Map;
}

} // namespace

CMapWnd::CMapWnd() : m_hWnd(nullptr) {}

CMapWnd::~CMapWnd()
{
    Map().RemoveObject(this);
}

CMapWnd* CMapWnd::FromHandle(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    if (CMapWnd* found = Map().Lookup(hwnd))
        return found;
    CMapWnd* pending = Map().m_pPending;
    if (!pending || pending->m_hWnd)
        return nullptr;
    pending->m_hWnd = hwnd;
    Map().Add(pending, hwnd);
    return pending;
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
