#include "tkui/Progress.h"

#include "tkui/GdiTools.h"

namespace TK {

namespace {

// Where the fill runs vertically and where its clip starts.
enum { FILL_TOP = 6, FILL_BOTTOM_MARGIN = 5, FILL_CLIP_LEFT = 20 };

} // namespace

CProgress::CProgress(SP_DIRECTION direction, int percent, int showFirstStep)
    : m_nLength(100), m_nStep(0), m_bPercent(percent), m_bShowFirstStep(showFirstStep),
      m_Direction(direction), m_nPictures(3), m_crColour(0)
{
}

CProgress::~CProgress() {}

int CProgress::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    return CWnd::Create(0, L"STATIC", nullptr, style | WS_CHILD, rect.left, rect.top, rect.right,
                        rect.bottom, parent, ControlId(id), instance, nullptr);
}

int CProgress::LoadBitmapW(const wchar_t* path, DWORD pictures)
{
    m_nPictures = static_cast<int>(pictures);
    if (!pictures || !m_Dib.Load(path))
        return 0;
    if (!m_hWnd)
        return 1;
    const CRect parent = ParentClient();
    m_rcDest.bottom = m_Dib.GetSize().cy;
    if (GetStyle(STYLE_HORZ) == HORZ_RIGHT)
        m_rcDest.left = parent.right - m_rcDest.left;
    if (GetStyle(STYLE_VERT) == VERT_BOTTOM)
        m_rcDest.top = parent.bottom - m_rcDest.top;
    if (GetStyle(STYLE_HORZ) == HORZ_STRETCH)
        m_rcDest.right = parent.right - m_rcDest.right - m_rcDest.left;
    ::MoveWindow(m_hWnd, m_rcDest.left, m_rcDest.top, m_rcDest.right, m_rcDest.bottom, TRUE);
    ResetRgn();
    return 1;
}

// A bar repaints only the columns its fill edge crossed, and nothing when
// the fill keeps its width: the letter timer steps many times a second and
// is reset on every key and every pause.
void CProgress::SetValue(unsigned short length, unsigned short step)
{
    if (length == m_nLength && step == m_nStep)
        return;
    RECT client = {};
    if (m_hWnd)
        GetClientRect(&client);
    const RECT before = GetFillRect(client.right, client.bottom);
    m_nLength = length;
    m_nStep = step;
    if (!m_hWnd)
        return;
    const RECT after = GetFillRect(client.right, client.bottom);
    // An empty fill shows nothing wherever its edge stands.
    const LONG from = before.right > before.left ? before.right : before.left;
    const LONG to = after.right > after.left ? after.right : after.left;
    if (from == to)
        return;
    const RECT strip = {from < to ? from : to, 0, from < to ? to : from, client.bottom};
    InvalidateRect(&strip, FALSE);
}

void CProgress::SetLength(unsigned short length)
{
    SetValue(length, m_nStep);
}

void CProgress::AddStep(unsigned short n)
{
    SetValue(m_nLength, static_cast<unsigned short>(m_nStep + n));
}

void CProgress::AddStep()
{
    AddStep(1);
}

void CProgress::Reset()
{
    SetValue(m_nLength, 0);
}

int CProgress::GetUsedRate() const
{
    return m_nLength ? m_nStep * 100 / m_nLength : 0;
}

void CProgress::DrawFrame(HDC dc, int w, int h)
{
    const int d = m_Dib.GetSize().cx;
    const int ph = m_Dib.GetSize().cy;
    // One slice: `sourceWidth` columns from `from`, drawn at x with `width`
    // (an end slice whose width is not fixed keeps its source width).
    auto slice = [&](int x, int width, int from, int sourceWidth) {
        if (width > 0 && sourceWidth > 0)
            m_Dib.Draw(dc, x, 0, width, h, from, 0, sourceWidth, ph, SRCCOPY);
    };
    switch (m_nPictures) {
    case 3:
        slice(0, d / 3, 0, d / 3);
        slice(d / 3, w - 2 * d / 3, d / 3, 2 * d / 3 - d / 3);
        slice(w - d / 3, d - 2 * d / 3, 2 * d / 3, d - 2 * d / 3);
        break;
    case 4:
        slice(0, d / 2, 0, d / 2);
        slice(d / 2, w - 3 * d / 4, d / 2, 3 * d / 4 - d / 2);
        slice(w - d / 4, d / 4, 3 * d / 4, d - 3 * d / 4);
        break;
    case 5:
        slice(0, d / 3, 0, d / 3);
        slice(d / 3, d / 9, d / 3, 4 * d / 9 - d / 3);
        slice(4 * d / 9, w - 4 * d / 9, 4 * d / 9, 5 * d / 9 - 4 * d / 9);
        slice(w - 4 * d / 9, d / 9, 5 * d / 9, 2 * d / 3 - 5 * d / 9);
        slice(w - d / 3, d - 2 * d / 3, 2 * d / 3, d - 2 * d / 3);
        break;
    default:
        break;
    }
}

RECT CProgress::GetFillRect(int w, int h) const
{
    const int d = m_Dib.GetSize().cx;
    // Layout 4 starts the fill after its first quarter; the three- and
    // five-slice frames after their first slice, a third.
    const int left = m_nPictures == 4 ? d / 4 : d / 3;
    RECT fill = {left, FILL_TOP, left, h - FILL_BOTTOM_MARGIN};
    if (!m_nLength)
        return fill;
    double right;
    if (m_bPercent) {
        double rate = m_nStep * 100.0 / m_nLength;
        if (m_bShowFirstStep && rate > 0 && rate < 3)
            rate = 3;
        const double offset = (w - left) * rate / 100;
        right = m_Direction == SP_EMPTY ? w - offset : left + offset;
    } else {
        const double unit = static_cast<double>(w - left) / m_nLength;
        right = m_Direction == SP_EMPTY ? w - m_nStep * unit : left + m_nStep * unit;
    }
    fill.right = static_cast<int>(right);
    return fill;
}

void CProgress::Draw(HDC dc)
{
    RECT client = {};
    GetClientRect(&client);
    const int w = client.right, h = client.bottom;
    DrawFrame(dc, w, h);
    const RECT fill = GetFillRect(w, h);
    if (fill.right <= fill.left)
        return;
    CDCState state(dc);
    ClipToRect(dc, RECT{FILL_CLIP_LEFT, client.top, w, h});
    HBRUSH brush = CreateSolidBrush(m_crColour);
    FillRect(dc, &fill, brush);
    DeleteObject(brush);
}

int CProgress::OnEraseBkgnd(HDC)
{
    return 1;
}

} // namespace TK
