#include "tkui/MapDlg.h"

#include "tkui/HandleMap.h"

namespace TK {

namespace {

CHandleMap<CMapDlg>& Map()
{
    static CHandleMap<CMapDlg> s_Map;
    return s_Map;
}

} // namespace

CMapDlg::CMapDlg() : m_hWnd(nullptr) {}

CMapDlg::~CMapDlg()
{
    Map().RemoveObject(this);
}

CMapDlg* CMapDlg::FromHandle(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    if (CMapDlg* found = Map().Lookup(hwnd))
        return found;
    CMapDlg* pending = Map().m_pPending;
    if (!pending)
        return nullptr;
    // Bound once: the dialog's later messages find it in the map.
    Map().m_pPending = nullptr;
    pending->m_hWnd = hwnd;
    Map().Add(pending, hwnd);
    return pending;
}

CMapDlg* CMapDlg::Lookup(HWND hwnd)
{
    return Map().Lookup(hwnd);
}

void CMapDlg::AddToMap(CMapDlg* dlg, HWND hwnd)
{
    Map().Add(dlg, hwnd);
}

void CMapDlg::RemoveFromMap(HWND hwnd)
{
    Map().Remove(hwnd);
}

void CMapDlg::SetpFirstDlg(CMapDlg* dlg)
{
    Map().m_pPending = dlg;
}

CMapDlg* CMapDlg::GetpFirstDlg()
{
    return Map().m_pPending;
}

} // namespace TK
