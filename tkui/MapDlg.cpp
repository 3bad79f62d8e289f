/*
 * Gives dialogs access to the single CHandleMap<CMapDlg>, which keeps both the handle entries and
 * the pending dialog that FromHandle may bind.
 */
#include "tkui/MapDlg.h"

#include "tkui/HandleMap.h"

namespace TK {

namespace {

CHandleMap<CMapDlg>& Map()
{
    return CHandleMap<CMapDlg>::Instance();
}

} // namespace

CMapDlg::CMapDlg() : m_hWnd(nullptr) {}

CMapDlg::~CMapDlg()
{
    Map().RemoveObject(this);
}

CMapDlg* CMapDlg::FromHandle(HWND hwnd)
{
    // Unlike Lookup, this can change the map, so use Lookup for a mere query.
    return Map().Bind(hwnd, &CMapDlg::m_hWnd, true);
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
