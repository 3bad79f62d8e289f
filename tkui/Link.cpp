#include "tkui/Link.h"

#include "tkui/GdiTools.h"

namespace TK {

namespace {

enum { TEXT_SIZE = 260 };

} // namespace

CLink::CLink() : m_crText(RGB(0, 0, 255))
{
    m_Filter = L"All";
}

CLink::~CLink() {}

int CLink::Create(HINSTANCE instance, HWND parent, DWORD style, const RECT& rect, DWORD id)
{
    return CWnd::Create(0, L"button", nullptr, style | WS_CHILD | WS_VISIBLE, rect.left, rect.top,
                        rect.right, rect.bottom, parent, ControlId(id), instance, nullptr);
}

void CLink::SetText(const wchar_t* text)
{
    SetWindowTextW(text);
    m_Target = text;
}

int CLink::OnPaint(HDC)
{
    wchar_t text[TEXT_SIZE] = {};
    const int length = GetWindowTextW(m_hWnd, text, TEXT_SIZE);
    CWindowDC own(m_hWnd);
    HDC dc = own.Get();
    if (!dc)
        return 1;
    CDCState state(dc);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, m_crText);
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 0, 0, text, length);
    return 1;
}

void CLink::OnMouseMove(UINT, int, int)
{
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
}

int CLink::OnSetCursor(HWND, UINT, UINT)
{
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return 1;
}

} // namespace TK
