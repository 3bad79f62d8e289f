/*
 * Shows either a stretched picture or the window's text, and m_bPicture decides which each time
 * Draw runs. The flag is set by the first successful LoadBitmapW and not cleared here, so font and
 * colours matter only until then. Painting is left to Draw: DrawItem and OnEraseBkgnd merely
 * report their messages as handled.
 */
#include "tkui/Static.h"

#include "tkbase/TextCopy.h"
#include "tkui/GdiTools.h"

namespace TK {

namespace {

enum { TEXT_SIZE = 260 };

} // namespace

CStatic::CStatic() : m_bPicture(0), m_hBrush(nullptr), m_hFont(nullptr), m_crText(0) {}

CStatic::~CStatic()
{
    ReplaceGdiObject(m_hBrush, static_cast<HBRUSH>(nullptr));
    ReplaceGdiObject(m_hFont, static_cast<HFONT>(nullptr));
}

int CStatic::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    // A type bit of the caller (0x2 from a skin file) would turn the
    // owner-drawn static into another kind that the system paints itself.
    const DWORD windowStyle = (style & ~static_cast<DWORD>(SS_TYPEMASK)) | WS_CHILD | SS_OWNERDRAW;
    return CWnd::Create(0, L"STATIC", nullptr, windowStyle, rect.left, rect.top, rect.right,
                        rect.bottom, parent, ControlId(id), instance, nullptr);
}

int CStatic::LoadBitmapW(const wchar_t* path, DWORD pictures)
{
    const int loaded = CSkin::LoadBitmapW(path, pictures);
    // A failed load returns before the flag is set, so a label without a picture goes on showing
    // its text.
    if (!loaded)
        return loaded;
    ShapeFromPicture(path);
    m_bPicture = 1;
    return loaded;
}

void CStatic::SetFont(const wchar_t* face, int height, int weight)
{
    LOGFONTW font = {};
    font.lfHeight = height;
    font.lfWeight = weight;
    // A null face becomes an empty name, which lets GDI choose a font by the other attributes.
    CopyText(font.lfFaceName, LF_FACESIZE, face ? face : L"");
    ReplaceGdiObject(m_hFont, CreateFontIndirectW(&font));
}

void CStatic::SetColourBack(COLORREF colour)
{
    ReplaceGdiObject(m_hBrush, CreateSolidBrush(colour));
}

void CStatic::DrawStretched(HDC dc)
{
    RECT client = {};
    GetClientRect(&client);
    m_Dib.Draw(dc, 0, 0, client.right, client.bottom, 0, 0, 0, 0, SRCCOPY);
}

void CStatic::Draw(HDC dc)
{
    if (m_bPicture) {
        CDCState state(dc);
        SelectClipRgn(dc, m_hRgn);
        DrawStretched(dc);
        return;
    }
    // Holds 259 characters and the terminator; longer window text is cut.
    wchar_t text[TEXT_SIZE] = {};
    const int length = GetWindowTextW(m_hWnd, text, TEXT_SIZE);
    CWindowDC own(m_hWnd);
    HDC target = own.Get();
    if (!target)
        return;
    // Declared after own and so destroyed before it, while the device context is still held.
    CDCState state(target);
    if (m_hFont)
        SelectObject(target, m_hFont);
    RECT client = {};
    GetClientRect(&client);
    if (m_hBrush)
        FillRect(target, &client, m_hBrush);
    SetTextColor(target, m_crText);
    TextOutW(target, 0, 0, text, length);
}

int CStatic::DrawItem(DRAWITEMSTRUCT*)
{
    return 1;
}

int CStatic::OnEraseBkgnd(HDC)
{
    return 1;
}

void CStatic::OnLButtonDown(UINT flags, int x, int y)
{
    PassClickToParent(flags, x, y);
}

} // namespace TK
