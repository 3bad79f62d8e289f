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
    // Owner-drawn whatever button type `style` names: the system would
    // paint its own button over the text when the link is clicked.
    const DWORD windowStyle =
        (style & ~static_cast<DWORD>(BS_TYPEMASK)) | BS_OWNERDRAW | WS_CHILD | WS_VISIBLE;
    return CWnd::Create(0, L"button", nullptr, windowStyle, rect.left, rect.top, rect.right,
                        rect.bottom, parent, ControlId(id), instance, nullptr);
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
    // The text goes on after the background is erased, not under it.
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(m_hWnd, &paint);
    if (!dc)
        return 1;
    CDCState state(dc);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetTextColor(dc, m_crText);
    SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, 0, 0, text, length);
    EndPaint(m_hWnd, &paint);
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
