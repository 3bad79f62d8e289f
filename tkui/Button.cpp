/*
 * Keeps a button's look as bits in m_dwState and paints the picture those bits select. Mouse,
 * focus and SetCheck calls change a bit first and then call Redraw, so the paint that follows sees
 * the new state. System draw-item requests and Draw both end in DrawItem, which asks ChoosePicture
 * for the picture and lays the label and the focus picture over it.
 */
#include "tkui/Button.h"

#include "tkbase/Bitmap.h"
#include "tkui/GdiTools.h"

namespace TK {

namespace {

enum { LABEL_SIZE = 128, LABEL_X = 28 };

} // namespace

CButton::CButton() : m_hShapeRgn(nullptr), m_dwState(VISIBLE), m_hFont(nullptr)
{
    m_hFont = MakeFont(L"MS Shell Dlg", 16, 0);
}

CButton::~CButton()
{
    ReplaceGdiObject(m_hShapeRgn, static_cast<HRGN>(nullptr));
    ReplaceGdiObject(m_hFont, static_cast<HFONT>(nullptr));
}

void CButton::SetFlag(DWORD bit, bool on)
{
    if (on)
        m_dwState |= bit;
    else
        m_dwState &= ~bit;
}

void CButton::Release()
{
    if (!GetFlag(STATE_CHECKTYPE))
        SetFlag(PRESSED, false);
}

void CButton::Redraw()
{
    RedrawNow(m_hWnd);
}

int CButton::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    const DWORD type = style & BS_TYPEMASK;
    SetFlag(CHECKTYPE, type == BS_CHECKBOX || type == BS_AUTOCHECKBOX);
    SetFlag(VISIBLE, true);
    // The button type is a number in the low four bits, not a set of flags, so it is cleared
    // first: BS_RADIOBUTTON (4) or-ed with BS_OWNERDRAW (11) would give 15.
    const DWORD windowStyle = (style & ~static_cast<DWORD>(BS_TYPEMASK)) | BS_OWNERDRAW | WS_CHILD;
    return CWnd::Create(0, L"BUTTON", nullptr, windowStyle, rect.left, rect.top, rect.right,
                        rect.bottom, parent, ControlId(id), instance, nullptr);
}

int CButton::LoadBitmapW(const wchar_t* path, DWORD pictures)
{
    const int loaded = CSkin::LoadBitmapW(path, pictures);
    if (!loaded)
        return loaded;
    ResetRgn();
    ReplaceGdiObject(m_hShapeRgn, PictureShape(path));
    return loaded;
}

DWORD CButton::ChoosePicture(const DRAWITEMSTRUCT& item)
{
    switch (item.itemAction) {
    case ODA_DRAWENTIRE:
        if (!::IsWindowEnabled(item.hwndItem))
            return PICTURE_DISABLED;
        // A held button shows its pressed picture even under the pointer; hover only replaces the
        // normal one.
        if (GetFlag(STATE_HOVER) && !GetFlag(STATE_PRESSED))
            return PICTURE_HOVER;
        return GetFlag(STATE_PRESSED) ? PICTURE_PRESSED : PICTURE_NORMAL;
    case ODA_SELECT: {
        POINT cursor = {};
        GetCursorPos(&cursor);
        return Hit(cursor, 0) || GetFlag(STATE_PRESSED) ? PICTURE_PRESSED : PICTURE_NORMAL;
    }
    default:
        return PICTURE_NORMAL;
    }
}

int CButton::DrawItem(DRAWITEMSTRUCT* item)
{
    // A skinned window offers every item to every element.
    if (!item || !m_hWnd || item->hwndItem != m_hWnd || !GetFlag(STATE_VISIBLE))
        return 1;
    HDC dc = item->hDC;
    CDCState state(dc);
    DrawBitmap(dc, item->rcItem, ChoosePicture(*item));
    wchar_t label[LABEL_SIZE] = {};
    const int length = GetWindowTextW(m_hWnd, label, LABEL_SIZE);
    if (length > 0) {
        SelectObject(dc, m_hFont);
        SetBkMode(dc, TRANSPARENT);
        // The label starts at a fixed x and only its height follows the button: a bottom of 30
        // gives y = 10.
        TextOutW(dc, LABEL_X, item->rcItem.bottom / 2 - 5, label, length);
    }
    // Drawn last, over the label. A null shape makes SelectClipRgn remove the clip, so the whole
    // picture shows.
    if (GetFlag(STATE_FOCUS)) {
        SelectClipRgn(dc, m_hShapeRgn);
        DrawBitmap(dc, item->rcItem, PICTURE_FOCUS);
    }
    return 1;
}

void CButton::Draw(HDC dc)
{
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = GetID();
    item.itemAction = ODA_DRAWENTIRE;
    item.hwndItem = m_hWnd;
    item.hDC = dc;
    GetClientRect(&item.rcItem);
    DrawItem(&item);
}

int CButton::GetCheck()
{
    return static_cast<int>(GetFlag(STATE_PRESSED));
}

void CButton::SetCheck(int check)
{
    // The button type is not tested: a push button set here looks pressed until Release clears it
    // on the next mouse-up or leave.
    SetFlag(PRESSED, check != 0);
    Redraw();
}

BOOL CButton::ShowWindow(int cmdShow)
{
    SetFlag(VISIBLE, cmdShow != 0);
    Redraw();
    return CSkin::ShowWindow(cmdShow);
}

HWND CButton::SetFocus()
{
    HWND previous = CSkin::SetFocus();
    Redraw();
    return previous;
}

int CButton::OnSetFocus(HWND previous)
{
    SetFlag(FOCUS, true);
    Redraw();
    return CSkin::OnSetFocus(previous);
}

int CButton::OnKillFocus(HWND next)
{
    SetFlag(FOCUS, false);
    Redraw();
    return CSkin::OnKillFocus(next);
}

int CButton::OnEraseBkgnd(HDC)
{
    return 1;
}

int CButton::OnInputLangChange(UINT charset, HKL layout)
{
    // The parent's default procedure hands the change to all its children
    // again, this button among them: a change that comes back while one is
    // being passed on goes no further.
    static bool s_bPassing = false;
    if (s_bPassing)
        return 0;
    // The flag is one for all buttons, and SendMessageW returns only after the receiver has
    // finished, so it stays set through the whole nested pass.
    s_bPassing = true;
    HWND parent = GetParent(m_hWnd);
    const WPARAM wParam = charset;
    const LPARAM lParam = reinterpret_cast<LPARAM>(layout);
    LRESULT result = 0;
    if (HWND grandParent = parent ? GetParent(parent) : nullptr)
        result = SendMessageW(grandParent, WM_INPUTLANGCHANGE, wParam, lParam);
    if (!result && parent)
        result = SendMessageW(parent, WM_INPUTLANGCHANGE, wParam, lParam);
    s_bPassing = false;
    return static_cast<int>(result);
}

void CButton::OnMouseMove(UINT flags, int x, int y)
{
    if (Hit(CPoint(x, y), 1)) {
        // No hover starts while the left button is held, and a hover already on needs no second
        // redraw.
        if (GetFlag(STATE_HOVER) || (flags & MK_LBUTTON))
            return;
        SetFlag(HOVER, true);
        Redraw();
        // Each request yields one WM_MOUSELEAVE, so it is made again every time hover starts;
        // without it the hover look could stay after the pointer has left.
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
        TrackMouseEvent(&track);
    } else if (GetFlag(STATE_HOVER)) {
        SetFlag(HOVER, false);
        Release();
        Redraw();
    }
}

int CButton::OnMouseLeave()
{
    SetFlag(HOVER, false);
    Release();
    Redraw();
    return 0;
}

void CButton::OnLButtonDown(UINT, int, int)
{
    if (!GetFlag(STATE_CHECKTYPE))
        SetFlag(PRESSED, true);
    Redraw();
}

void CButton::OnLButtonUp(UINT, int, int)
{
    Release();
    // Cleared until the next move inside sets hover again and asks for a new leave message.
    SetFlag(HOVER, false);
    Redraw();
}

} // namespace TK
