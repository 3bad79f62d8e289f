/*
 * Places, shapes and draws one skinned element from m_rcDest, whose fields hold x, y, width and
 * height here. Create and LoadBitmapW turn distances from the parent's far edges into that form.
 * Later, Resize shifts or stretches the element as its parent changes, or lets MoveByAssociation
 * fit it between linked neighbours, and MoveSkin carries the result to the window. The Serialize
 * pair stores the identifier, placement, limits and style.
 */
#include "tkui/Skin.h"

#include "tkbase/Bitmap.h"
#include "tkbase/MsgBox.h"
#include "tkbase/Serialize.h"
#include "tkbase/TextCopy.h"

#include <cwchar>
#include <istream>
#include <ostream>
#include <string>

namespace TK {

// In m_rcDest the four fields hold x, y, width and height.
#define SKIN_X m_rcDest.left
#define SKIN_Y m_rcDest.top
#define SKIN_W m_rcDest.right
#define SKIN_H m_rcDest.bottom

CSkin::CSkin()
    : m_hRgn(nullptr), m_nID(0), m_rcMinMax(0, 0, 99, 99), m_dwStyle(STYLE_DEFAULT),
      m_pAssoc{}, m_pTabCtrl(nullptr), m_pPanels(nullptr)
{
}

// Copies settings and links only. The region stays with its owner, since two elements holding one
// handle would both delete it.
CSkin& CSkin::operator=(const CSkin& other)
{
    if (this != &other) {
        m_nID = other.m_nID;
        m_rcDest = other.m_rcDest;
        m_rcMinMax = other.m_rcMinMax;
        m_dwStyle = other.m_dwStyle;
        for (int i = 0; i < ASSOC_COUNT; ++i)
            m_pAssoc[i] = other.m_pAssoc[i];
    }
    return *this;
}

CSkin::~CSkin()
{
    SetRgn(nullptr);
    DeleteStrips();
}

// Takes ownership of rgn and deletes the region held before; null just releases it.
void CSkin::SetRgn(HRGN rgn)
{
    if (m_hRgn)
        DeleteObject(m_hRgn);
    m_hRgn = rgn;
}

void CSkin::ResetRgn()
{
    SetRgn(CreateRectRgn(0, 0, SKIN_W, SKIN_H));
}

HRGN CSkin::PictureShape(const wchar_t* path)
{
    return CreateRegion(GetBITMAPW(path), RGB(255, 0, 255), RGB(16, 16, 16));
}

// Answers with 1 for an axis that the role affects and 0 for one that it does not.
CSize CSkin::RoleAxes(DWORD role)
{
    switch (role) {
    case ROLE_SIZE:
        return CSize(1, 1);
    case ROLE_WIDTH:
    case ROLE_WIDTH_ALT:
        return CSize(1, 0);
    case ROLE_HEIGHT:
    case ROLE_HEIGHT_ALT:
        return CSize(0, 1);
    default:
        return CSize(0, 0);
    }
}

void CSkin::ShapeFromPicture(const wchar_t* path)
{
    // A stretched element changes size, so a shape cut from the picture would not fit it.
    if (GetStyle(STYLE_HORZ) == HORZ_STRETCH || GetStyle(STYLE_VERT) == VERT_STRETCH)
        ResetRgn();
    else
        SetRgn(PictureShape(path));
}

void CSkin::PassClickToParent(UINT flags, int x, int y)
{
    HWND parent = m_hWnd ? GetParent(m_hWnd) : nullptr;
    if (!parent)
        return;
    POINT point = {x, y};
    // The parent reads the position in its own client coordinates.
    MapWindowPoints(m_hWnd, parent, &point, 1);
    SendMessageW(parent, WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

CRect CSkin::ParentClient() const
{
    CRect client;
    HWND parent = m_hWnd ? GetParent(m_hWnd) : nullptr;
    if (parent)
        ::GetClientRect(parent, &client);
    return client;
}

// Creates no window: it works out the placement and writes it back to rect for the caller.
int CSkin::Create(HINSTANCE, HWND parent, DWORD, RECT& rect, DWORD)
{
    CRect client;
    if (parent)
        ::GetClientRect(parent, &client);
    m_rcDest = rect;
    if (GetStyle(STYLE_HORZ) != HORZ_BETWEEN) {
        SKIN_X += client.left;
        // The width field arrives as a right margin: in a client 800 wide, x 10 and margin 20 give
        // a width of 770.
        SKIN_W = client.right - SKIN_W - SKIN_X;
    }
    if (GetStyle(STYLE_VERT) != VERT_BETWEEN) {
        SKIN_Y += client.top;
        SKIN_H = client.bottom - SKIN_H - SKIN_Y;
    }
    rect = m_rcDest;
    ResetRgn();
    return 1;
}

int CSkin::DrawItem(DRAWITEMSTRUCT*) { return 1; }

int CSkin::LoadBitmapW(const wchar_t* path, DWORD pictures)
{
    // A failed load leaves the placement as it was.
    if (!pictures || !m_Dib.Load(path))
        return 0;
    if (!m_hWnd)
        return 1;
    const CRect parent = ParentClient();
    // For this style x arrives as a distance from the right edge: 120 in a parent 800 wide becomes
    // 680.
    if (GetStyle(STYLE_HORZ) == HORZ_RIGHT)
        SKIN_X = parent.right - SKIN_X;
    if (GetStyle(STYLE_VERT) == VERT_BOTTOM)
        SKIN_Y = parent.bottom - SKIN_Y;
    if (GetStyle(STYLE_SIZE) == SIZE_BITMAP) {
        const CSize size = m_Dib.GetSize();
        // The pictures lie side by side, so a strip 500 wide with five pictures makes the element
        // 100 wide.
        SKIN_W = size.cx / static_cast<int>(pictures);
        SKIN_H = size.cy;
    } else {
        if (GetStyle(STYLE_HORZ) == HORZ_STRETCH)
            SKIN_W = parent.right - SKIN_W - SKIN_X;
        if (GetStyle(STYLE_VERT) == VERT_STRETCH)
            SKIN_H = parent.bottom - SKIN_H - SKIN_Y;
    }
    ::MoveWindow(m_hWnd, SKIN_X, SKIN_Y, SKIN_W, SKIN_H, FALSE);
    return 1;
}

// Tests the window's full rectangle in screen coordinates, not its region; the right and bottom
// edges count as outside.
int CSkin::Hit(CPoint pt, int clientCoords)
{
    if (!m_hWnd)
        return 0;
    if (clientCoords)
        ::ClientToScreen(m_hWnd, &pt);
    RECT window;
    if (!::GetWindowRect(m_hWnd, &window))
        return 0;
    return ::PtInRect(&window, pt) ? 1 : 0;
}

void CSkin::ExcludeRgn(const CRect& screenRect)
{
    if (!m_hWnd)
        return;
    CRect cut = screenRect;
    ScreenToClient(&cut);
    HRGN area = CreateRectRgnIndirect(&cut);
    if (!area) {
        MsgBox(nullptr, L"CreateRectRgnIndirect", L"", MB_OK);
        return;
    }
    // The region is kept in client coordinates, hence the conversion above. Without a region there
    // is nothing to cut from.
    if (m_hRgn)
        CombineRgn(m_hRgn, m_hRgn, area, RGN_DIFF);
    DeleteObject(area);
}

int CSkin::GetCheck() { return 0; }
void CSkin::SetCheck(int) {}
void CSkin::StartMove(DWORD, DWORD) {}
void CSkin::StopMove(DWORD) {}

// A null argument keeps the present link, so this cannot clear one.
void CSkin::SetAssociation(CSkin* left, CSkin* top, CSkin* right, CSkin* bottom)
{
    CSkin* const links[ASSOC_COUNT] = {left, top, right, bottom};
    for (int i = 0; i < ASSOC_COUNT; ++i)
        if (links[i])
            m_pAssoc[i] = links[i];
}

CSkin* CSkin::GetAssociation(int which) const
{
    return which >= 0 && which < ASSOC_COUNT ? m_pAssoc[which] : nullptr;
}

// delta is the change in the parent's size: when it grows by 50, a right-aligned x of 680 becomes
// 730, while a stretched width of 770 becomes 820. An axis already placed between neighbours
// ignores delta.
void CSkin::Resize(const CSize& delta, CRect& out, int notify)
{
    const int placed = MoveByAssociation(0);
    if (!(placed & 0x1)) {
        if (GetStyle(STYLE_HORZ) == HORZ_RIGHT) {
            SKIN_X += delta.cx;
        } else if (GetStyle(STYLE_HORZ) == HORZ_STRETCH) {
            SKIN_W += delta.cx;
            ResetRgn();
        }
    }
    if (!(placed & 0x10)) {
        if (GetStyle(STYLE_VERT) == VERT_BOTTOM) {
            SKIN_Y += delta.cy;
        } else if (GetStyle(STYLE_VERT) == VERT_STRETCH) {
            SKIN_H += delta.cy;
            ResetRgn();
        }
    }
    MoveSkin(out);
    // Neighbours read this element's m_rcDest, so they follow once it is final. They do not notify
    // in turn, so mutual links cannot loop.
    if (notify)
        for (CSkin* link : m_pAssoc)
            if (link)
                link->MoveByAssociation(1);
}

// Returns bit 0x1 for a horizontal and 0x10 for a vertical placement, or 0 when nothing was
// placed.
int CSkin::MoveByAssociation(int move)
{
    const CSkin* left = m_pAssoc[ASSOC_LEFT];
    const CSkin* top = m_pAssoc[ASSOC_TOP];
    const CSkin* right = m_pAssoc[ASSOC_RIGHT];
    const CSkin* bottom = m_pAssoc[ASSOC_BOTTOM];
    const bool horizontal = GetStyle(STYLE_HORZ) == HORZ_BETWEEN;
    const bool vertical = GetStyle(STYLE_VERT) == VERT_BETWEEN;
    // One missing neighbour on a needed axis cancels both axes.
    if ((horizontal && (!left || !right)) || (vertical && (!top || !bottom)))
        return 0;
    int placed = 0;
    if (horizontal) {
        // Fills the gap: a left neighbour at x 10 of width 90 and a right one at x 300 give x 100
        // and width 200.
        SKIN_X = left->m_rcDest.left + left->m_rcDest.right;
        SKIN_W = right->m_rcDest.left - SKIN_X;
        placed |= 0x1;
    }
    if (vertical) {
        SKIN_Y = top->m_rcDest.top + top->m_rcDest.bottom;
        SKIN_H = bottom->m_rcDest.top - SKIN_Y;
        placed |= 0x10;
    }
    if (!placed)
        return 0;
    ResetRgn();
    if (move) {
        CRect out;
        MoveSkin(out);
    }
    return placed;
}

void CSkin::MoveSkin(CRect& out)
{
    if (!m_hWnd)
        return;
    // The caller gets edges here, not width and height; without a window, out stays untouched.
    out.Set(SKIN_X, SKIN_Y, SKIN_X + SKIN_W, SKIN_Y + SKIN_H);
    ::MoveWindow(m_hWnd, SKIN_X, SKIN_Y, SKIN_W, SKIN_H, FALSE);
}

void CSkin::DrawBitmap(HDC dc, CRect r, DWORD picture)
{
    if (!m_hWnd)
        return;
    const int width = r.Width(), height = r.Height();
    // r gives only the size, which must match one picture: at width 100, picture 2 starts at
    // column 200.
    m_Dib.Draw(dc, 0, 0, width, height, width * static_cast<int>(picture), 0, width, height,
               SRCCOPY);
}

void CSkin::Draw(HDC) {}

LRESULT CSkin::OnCtlColorBtn(HDC, HWND) { return 0; }

void CSkin::SetName(const wchar_t* text)
{
    // Null or text without a leading number gives 0, and larger values keep their low 16 bits, so
    // "65537" becomes 1.
    m_nID = static_cast<unsigned short>(text ? std::wcstoul(text, nullptr, 10) : 0);
}

void CSkin::GetName(wchar_t* buffer) const
{
    // Five digits and the terminator: the buffer needs room for 6 characters.
    CopyText(buffer, 6, std::to_wstring(m_nID));
}

void CSkin::SetParam(const wchar_t* name, const CRect& dest, DWORD style, const CRect* minMax)
{
    if (name)
        SetName(name);
    m_rcDest = dest;
    m_dwStyle = style;
    if (minMax)
        m_rcMinMax = *minMax;
}

void CSkin::Serialize(std::ostream& out) const
{
    // The version comes first; the order of fields must match the reading method below.
    SerializeUS(out, 1);
    SerializeUS(out, m_nID);
    m_rcDest.SerializeUS(out);
    m_rcMinMax.SerializeUS(out);
    SerializeUL(out, m_dwStyle);
}

// Reads into locals, so the element changes only when the result is 1; -1 means that the stream
// failed.
int CSkin::Serialize(std::istream& in)
{
    const unsigned short version = SerializeUS(in);
    const unsigned short id = SerializeUS(in);
    CRect dest, limits;
    dest.SerializeUS(in);
    limits.SerializeUS(in);
    const DWORD style = SerializeUL(in);
    if (in.fail())
        return -1;
    // The whole record is read either way, so that the next one follows.
    if (version == 0) {
        MsgBox(nullptr, L"Wrong version file: *.skn", L"", MB_OK);
        return 0;
    }
    m_nID = id;
    m_rcDest = dest;
    m_rcMinMax = limits;
    m_dwStyle = style;
    return 1;
}

// Checks the proposed right edge against the limits. Returns 0 and leaves delta and cursor alone
// when it fits; otherwise delta.x is the step from the current edge to the limit, and cursor is a
// screen position on that limit.
int CSkin::ReviseSize(CRect r, CPoint& delta, CPoint& cursor)
{
    HWND parent = m_hWnd ? GetParent(m_hWnd) : nullptr;
    CRect client;
    if (parent)
        ::GetClientRect(parent, &client);
    // The current right edge, in the parent's client coordinates.
    int right = SKIN_X + SKIN_W;
    RECT window;
    if (m_hWnd && parent && ::GetWindowRect(m_hWnd, &window)) {
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&window), 2);
        right = window.right;
    }
    const int lower = client.left + m_rcMinMax.left;
    // With a client 800 wide and a limit of 99, the edge may reach 701; from 650, a proposed 750
    // gives delta.x 51.
    const int upper = client.right - m_rcMinMax.right;
    if (r.right < lower) {
        delta.x = lower - right;
        cursor = CPoint(lower, m_rcMinMax.top);
    } else if (r.right > upper) {
        delta.x = upper - right;
        cursor = CPoint(upper, m_rcMinMax.bottom);
    } else {
        return 0;
    }
    if (parent)
        ::ClientToScreen(parent, &cursor);
    return 1;
}

#undef SKIN_X
#undef SKIN_Y
#undef SKIN_W
#undef SKIN_H

} // namespace TK
