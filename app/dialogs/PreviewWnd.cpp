#include "app/dialogs/PreviewWnd.h"

namespace {

LRESULT NullBrush()
{
    static const HGDIOBJ brush = GetStockObject(NULL_BRUSH);
    return reinterpret_cast<LRESULT>(brush);
}

} // namespace

CPreviewWnd::CPreviewWnd() = default;

CPreviewWnd::~CPreviewWnd()
{
    // The elements' windows go with the window, before the elements.
    if (m_hWnd)
        DestroyWindow();
}

const wchar_t* CPreviewWnd::ClassName(HINSTANCE instance)
{
    static const wchar_t name[] = L"TastiroSkinPreview";
    WNDCLASSW known = {};
    if (!GetClassInfoW(instance, name, &known))
        RegisterClassW(instance, name);
    return name;
}

LRESULT CPreviewWnd::OnCtlColorStatic(HDC, HWND)
{
    return NullBrush();
}

LRESULT CPreviewWnd::OnCtlColorBtn(HDC, HWND)
{
    return NullBrush();
}

int CPreviewWnd::OnEraseBkgnd(HDC)
{
    return 1;
}
