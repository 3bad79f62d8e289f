/*
 * Places and paints one table cell. SetFormat supplies the row height and percent width from which
 * Update computes m_rcCell. The drawing methods and IsPoint read that rectangle, so both calls
 * come first.
 */
#include "tkui/Cell.h"

#include "tkui/GdiTools.h"

namespace TK {

namespace {

// One of left, right or centre from a pair of flag bits.
UINT Alignment(DWORD flags, DWORD left, DWORD right)
{
    if (flags & left)
        return TA_LEFT;
    if (flags & right)
        return TA_RIGHT;
    return TA_CENTER;
}

} // namespace

CCell::CCell(DWORD column, DWORD row, const wchar_t* text)
    : m_Index(column, row), m_nLength(0), m_dwFlags(FLAGS_DEFAULT), m_nWidth(0), m_nHeight(0),
      m_Text(text)
{
    // Read here and not in the initializer list: m_nLength is declared before m_Text and would be
    // initialized before the text exists.
    m_nLength = static_cast<int>(m_Text.GetLength());
}

CCell::~CCell() {}

void CCell::SetText(const wchar_t* text)
{
    m_Text = text;
    m_nLength = static_cast<int>(m_Text.GetLength());
}

void CCell::SetFormat(DWORD height, DWORD width, DWORD flags)
{
    m_nHeight = height;
    m_nWidth = width;
    m_dwFlags = flags;
}

void CCell::Update(const RECT& rect, DWORD leftPercent, DWORD row)
{
    const int w = rect.right - rect.left;
    // In a table from x 10 to 210, leftPercent 25 and width 30 give a cell from 60 to 120.
    // Dividing by 100 before multiplying would truncate the percentage to 0.
    const int left = rect.left + static_cast<int>(leftPercent) * w / 100;
    const int top = rect.top + static_cast<int>(row * m_nHeight);
    m_rcCell.Set(left, top, left + w * static_cast<int>(m_nWidth) / 100,
                 top + static_cast<int>(m_nHeight));
}

void CCell::DrawBack(HDC dc, HBRUSH brush)
{
    RECT back = m_rcCell;
    // FillRect omits the right and bottom edges; the shift covers them and leaves the left
    // separator's column unpainted.
    OffsetRect(&back, m_Index.GetColumn() == 0 ? 0 : 1, 1);
    FillRect(dc, &back, brush);
}

void CCell::DrawBackImg(HDC dc, const CDib& picture)
{
    const CRect& r = m_rcCell;
    ClipToRect(dc, RECT{r.left, r.top, r.right + 1, r.bottom + 1});
    picture.Draw(dc, r.left, r.top, r.Width() + 1, r.Height() + 1, 0, 0, 0, 0, SRCCOPY);
}

void CCell::DrawFrame(HDC dc)
{
    const CRect& r = m_rcCell;
    if (m_Index.GetColumn() != 0) {
        MoveToEx(dc, r.left, r.top, nullptr);
        LineTo(dc, r.left, r.bottom);
    }
    if (m_dwFlags & FLAG_LINE_UNDER) {
        MoveToEx(dc, r.left, r.bottom, nullptr);
        LineTo(dc, r.right, r.bottom);
    }
}

void CCell::DrawRect(HDC dc)
{
    const CRect& r = m_rcCell;
    MoveToEx(dc, r.left, r.top, nullptr);
    LineTo(dc, r.left, r.bottom);
    LineTo(dc, r.right + 1, r.bottom);
    LineTo(dc, r.right + 1, r.top);
    LineTo(dc, r.left, r.top);
}

void CCell::DrawTextW(HDC dc)
{
    // TA_LEFT is 0, TA_RIGHT 2 and TA_CENTER 6, so centre wins when or-ed: FLAG_LEFT alone gives 0
    // | 6, centred, and left needs FLAG_LEFT2 too.
    SetTextAlign(dc, Alignment(m_dwFlags, FLAG_LEFT, FLAG_RIGHT) |
                         Alignment(m_dwFlags, FLAG_LEFT2, FLAG_RIGHT2));
    TextOutW(dc, m_rcCell.left + m_rcCell.Width() / 2, m_rcCell.top + 2, m_Text.GetW(), m_nLength);
}

void CCell::Draw(HDC dc)
{
    DrawFrame(dc);
    DrawTextW(dc);
}

int CCell::IsPoint(int x, int y) const
{
    const CRect& r = m_rcCell;
    // Cells that share an edge both claim a point on it.
    if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom)
        return static_cast<int>(m_Index.GetRow());
    return -1;
}

} // namespace TK
