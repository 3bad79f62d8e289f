/*
 * Keeps the window and its static, button and edit controls from painting a background: the colour
 * handlers return a brush that draws nothing, and the erase handler reports the work done.
 */
#include "app/dialogs/PreviewWnd.h"

CPreviewWnd::CPreviewWnd() : m_hNullBrush(static_cast<HBRUSH>(GetStockObject(NULL_BRUSH))) {}

CPreviewWnd::~CPreviewWnd() {}

LRESULT CPreviewWnd::OnCtlColorStatic(HDC, HWND)
{
    return reinterpret_cast<LRESULT>(m_hNullBrush);
}

LRESULT CPreviewWnd::OnCtlColorBtn(HDC, HWND)
{
    return reinterpret_cast<LRESULT>(m_hNullBrush);
}

LRESULT CPreviewWnd::OnCtlColorEdit(HDC, HWND)
{
    return reinterpret_cast<LRESULT>(m_hNullBrush);
}

int CPreviewWnd::OnEraseBkgnd(HDC)
{
    return 1;
}

void CPreviewWnd::ClearSkin()
{
    Clear();
}
