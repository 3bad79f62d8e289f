/*
 * Keeps the items of a chart, scales them to the plot and paints them with GDI objects it owns.
 * Adding an item raises the largest x and y, which set the scale; SetFrame derives the plot from
 * the frame, margins and header height, so it has to run again after those change. Draw walks the
 * list, and each item calls back for its scaled position and stores it, which is what Hit tests
 * afterwards. The list holds pointers into two item stores, which only grow until Clear.
 */
#include "tkui/GraphList.h"

#include "tkbase/TextCopy.h"
#include "tkui/GdiTools.h"
#include "tkui/GraphCol.h"
#include "tkui/GraphPoint.h"

#include <algorithm>
#include <string>

namespace TK {

namespace {

// The ratio of a value to the largest, 0 when the largest is 0.
double Ratio(int value, int largest)
{
    // Multiplying by 100.0 first makes the division a floating-point one: 10 of 40 gives 0.25,
    // where integers would give 0.
    return largest ? (value * 100.0 / largest) / 100 : 0.0;
}

// An owned region, deleted when it goes.
class CRegion {
public:
    explicit CRegion(const RECT& r) : m_hRgn(CreateRectRgnIndirect(&r)) {}
    ~CRegion() { DeleteObject(m_hRgn); }
    CRegion(const CRegion&) = delete;
    CRegion& operator=(const CRegion&) = delete;
    HRGN Get() const { return m_hRgn; }

private:
    HRGN m_hRgn;
};

} // namespace

// The handles start null because SetStyle, called below, has ReplaceGdiObject look at the old
// value first. The header's font, brush and pen stay null until SetStyleHeader, and DrawHeader
// skips whichever is null.
CGraphList::CGraphList()
    : m_dwType(TYPE_POINTS), m_bShowAllLabels(0), m_nHeaderHeight(22), m_crHeaderText(0),
      m_hHeaderFont(nullptr), m_hHeaderBrush(nullptr), m_hHeaderPen(nullptr), m_crText(0),
      m_hFont(nullptr), m_hPlotBrush(nullptr), m_hSeriesPen(nullptr), m_hAxesPen(nullptr),
      m_hFrameBrush(nullptr), m_hGuidePen(nullptr), m_dMaxX(0), m_dMaxY(0), m_nIndentLeft(20),
      m_nIndentBottom(20), m_nIndentTop(8), m_nIndentRight(10), m_nSizePoint(2),
      m_nSizeActivePoint(4)
{
    LOGFONTW font = {};
    font.lfHeight = 13;
    CopyText(font.lfFaceName, LF_FACESIZE, L"Arial");
    SetStyle(RGB(0, 200, 0), RGB(220, 255, 220), RGB(0, 0, 0), RGB(0, 200, 0), RGB(25, 250, 25),
             RGB(120, 120, 120), 1, 1, 1, &font);
}

CGraphList::~CGraphList()
{
    Clear();
    ReplaceGdiObject(m_hHeaderFont, static_cast<HFONT>(nullptr));
    ReplaceGdiObject(m_hHeaderBrush, static_cast<HBRUSH>(nullptr));
    ReplaceGdiObject(m_hHeaderPen, static_cast<HPEN>(nullptr));
    ReplaceGdiObject(m_hFont, static_cast<HFONT>(nullptr));
    ReplaceGdiObject(m_hPlotBrush, static_cast<HBRUSH>(nullptr));
    ReplaceGdiObject(m_hSeriesPen, static_cast<HPEN>(nullptr));
    ReplaceGdiObject(m_hAxesPen, static_cast<HPEN>(nullptr));
    ReplaceGdiObject(m_hFrameBrush, static_cast<HBRUSH>(nullptr));
    ReplaceGdiObject(m_hGuidePen, static_cast<HPEN>(nullptr));
}

void CGraphList::SetStyleHeader(COLORREF text, COLORREF brush, COLORREF pen, int,
                                const LOGFONTW* font)
{
    m_crHeaderText = text;
    ReplaceGdiObject(m_hHeaderBrush, CreateSolidBrush(brush));
    ReplaceGdiObject(m_hHeaderPen, CreatePen(PS_SOLID, 1, pen));
    if (font)
        ReplaceGdiObject(m_hHeaderFont, CreateFontIndirectW(font));
}

// Each new object is made before the old one is deleted, and the old one must not be selected in a
// DC by then; Draw meets this by restoring its DC before it returns. CreatePen keeps PS_DOT only
// up to width 1, so a wider guide pen is solid.
void CGraphList::SetStyle(COLORREF text, COLORREF plot, COLORREF seriesPen, COLORREF axesPen,
                          COLORREF frame, COLORREF guidePen, int seriesWidth, int axesWidth,
                          int guideWidth, const LOGFONTW* font)
{
    m_crText = text;
    ReplaceGdiObject(m_hPlotBrush, CreateSolidBrush(plot));
    ReplaceGdiObject(m_hFrameBrush, CreateSolidBrush(frame));
    ReplaceGdiObject(m_hSeriesPen, CreatePen(PS_SOLID, seriesWidth, seriesPen));
    ReplaceGdiObject(m_hAxesPen, CreatePen(PS_SOLID, axesWidth, axesPen));
    ReplaceGdiObject(m_hGuidePen, CreatePen(PS_DOT, guideWidth, guidePen));
    if (font)
        ReplaceGdiObject(m_hFont, CreateFontIndirectW(font));
}

void CGraphList::SetAreaIndent(int left, int bottom, int top, int right)
{
    m_nIndentLeft = left;
    m_nIndentBottom = bottom;
    m_nIndentTop = top;
    m_nIndentRight = right;
}

void CGraphList::SetFrame(const RECT& frame)
{
    m_rcFrame = frame;
    // The header height is taken off the top even when no title is set. With the default margins
    // and height, a frame of (0, 0, 300, 200) gives a plot of (20, 30, 290, 180), the top being 8
    // + 22.
    m_rcPlot.Set(frame.left + m_nIndentLeft, frame.top + m_nIndentTop + m_nHeaderHeight,
                 frame.right - m_nIndentRight, frame.bottom - m_nIndentBottom);
}

void CGraphList::AddItem(int x, int y, const wchar_t* label)
{
    CGraph* previous = m_Items.empty() ? nullptr : m_Items.back();
    CGraph* item;
    if (m_dwType == TYPE_POINTS) {
        // Appending to a deque does not move its elements, so the pointers in m_Items and the
        // links between items stay valid.
        m_PointStore.emplace_back(this, previous, x, y, label);
        item = &m_PointStore.back();
    } else if (m_dwType == TYPE_COLUMNS) {
        m_ColumnStore.emplace_back(this, previous, x, y, label);
        item = &m_ColumnStore.back();
    } else {
        return;
    }
    m_Items.push_back(item);
    m_dMaxX = std::max(m_dMaxX, static_cast<double>(x));
    m_dMaxY = std::max(m_dMaxY, static_cast<double>(y));
}

void CGraphList::AddItem(int x, int y, int number)
{
    AddItem(x, y, std::to_wstring(number).c_str());
}

void CGraphList::Clear()
{
    m_Items.clear();
    m_PointStore.clear();
    m_ColumnStore.clear();
    m_dMaxX = 0;
    m_dMaxY = 0;
}

int CGraphList::Hit(int x, int y)
{
    for (size_t i = 0; i < m_Items.size(); ++i)
        if (m_Items[i]->IsPoint(x, y))
            return static_cast<int>(i);
    return -1;
}

void CGraphList::SetActiveColumn(unsigned int index)
{
    // Tested before the loop, so a bad index leaves the present active item as it was.
    if (index >= m_Items.size())
        return;
    for (CGraph* item : m_Items)
        item->SetActive(0);
    m_Items[index]->SetActive(1);
}

void CGraphList::SetActiveLastColumn()
{
    // In an empty chart the subtraction wraps to the largest unsigned value, which SetActiveColumn
    // rejects.
    SetActiveColumn(static_cast<unsigned int>(m_Items.size() - 1));
}

void CGraphList::ResetActiveColumn()
{
    for (CGraph* item : m_Items)
        item->SetActive(0);
}

unsigned int CGraphList::GetActiveColumn() const
{
    for (size_t i = 0; i < m_Items.size(); ++i)
        if (m_Items[i]->IsActive())
            return static_cast<unsigned int>(i);
    return 0;
}

int CGraphList::RemoveActiveColumn()
{
    if (m_Items.empty())
        return 0;
    const size_t index = GetActiveColumn();
    CGraph* removed = m_Items[index];
    // The dot after it joins the dot before it; a new first dot starts the
    // line instead of joining the removed one.
    if (index + 1 < m_Items.size())
        m_Items[index + 1]->SetPrevious(removed->GetPrevious());
    // Only the pointer goes: erasing inside the deque could invalidate the pointers to the other
    // items.
    m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(index));
    return 1;
}

// Screen y runs downwards, so the scaled height is subtracted. In a plot 200 wide and 100 high
// with maxima 50 and 40, (25, 10) has the ratios 0.5 and 0.25 and lands 100 right of and 75 below
// the plot's top left corner.
POINT CGraphList::ScalePoint(int x, int y) const
{
    const int w = GetWidth(), h = GetHeight();
    const double rx = Ratio(x, GetMaxX()), ry = Ratio(y, GetMaxY());
    return POINT{m_rcPlot.left + static_cast<int>(w * rx),
                 m_rcPlot.top + h - static_cast<int>(h * ry)};
}

// Here x is added as pixels, not scaled. With a plot height of 100 and a largest y of 40, y = 10
// gives a top of 75 and a bottom of 75 + 25 + 1 = 101, counted from the plot's top. Rectangle
// leaves out the bottom edge, so the extra row lets the column reach the axis at 100.
RECT CGraphList::ScaleColumn(int x, int y) const
{
    const int h = GetHeight();
    const double ry = Ratio(y, GetMaxY());
    const int left = m_rcPlot.left + x + m_nSizePoint;
    const int top = m_rcPlot.top + static_cast<int>(h - h * ry);
    return RECT{left, top, left + m_nSizePoint, top + static_cast<int>(h * ry) + 1};
}

bool CGraphList::StartsInPlot(int screenX) const
{
    // The column's right side does not count. With a width of 200 and a size of 2, x = 197 starts
    // at 199 and is drawn, while x = 198 starts at 200 and is skipped.
    return screenX - m_rcPlot.left < GetWidth();
}

void CGraphList::DrawHeader(HDC dc)
{
    CDCState state(dc);
    const RECT band = {m_rcFrame.left, m_rcFrame.top, m_rcFrame.right,
                       m_rcFrame.top + m_nHeaderHeight};
    if (m_hHeaderBrush)
        FillRect(dc, &band, m_hHeaderBrush);
    if (m_hHeaderFont)
        SelectObject(dc, m_hHeaderFont);
    SetTextColor(dc, m_crHeaderText);
    const int y = m_rcFrame.top + 3;
    if (!m_LeftHeader.IsEmpty()) {
        if (m_RightHeader.IsEmpty()) {
            SetTextAlign(dc, TA_CENTER | TA_TOP);
            TextOutW(dc, (m_rcFrame.right - m_rcFrame.left) / 2, y, m_LeftHeader.GetW(),
                     static_cast<int>(m_LeftHeader.GetLength()));
        } else {
            SetTextAlign(dc, TA_LEFT | TA_TOP);
            TextOutW(dc, m_rcFrame.left + 5, y, m_LeftHeader.GetW(),
                     static_cast<int>(m_LeftHeader.GetLength()));
        }
    }
    if (!m_RightHeader.IsEmpty()) {
        SetTextAlign(dc, TA_RIGHT | TA_TOP);
        TextOutW(dc, m_rcFrame.right, y, m_RightHeader.GetW(),
                 static_cast<int>(m_RightHeader.GetLength()));
    }
    if (m_hHeaderPen) {
        SelectObject(dc, m_hHeaderPen);
        MoveToEx(dc, m_rcFrame.left, band.bottom, nullptr);
        LineTo(dc, m_rcFrame.right, band.bottom);
    }
}

void CGraphList::Draw(HDC dc)
{
    // Restoring at the end takes the chart's own pens, brushes and fonts out of the DC, so that
    // they can be deleted later.
    CDCState state(dc);
    SetBkMode(dc, TRANSPARENT);
    const CRegion frame(m_rcFrame);
    SelectClipRgn(dc, frame.Get());
    const CRect& plot = m_rcPlot;
    const bool titled = !m_LeftHeader.IsEmpty() || !m_RightHeader.IsEmpty();
    if (titled)
        DrawHeader(dc);

    // The frame around the plot; without a title band it covers the band's
    // place too, so that nothing of an earlier picture stays there.
    ExcludeClipRect(dc, plot.left + 1, plot.top + 1, plot.right, plot.bottom);
    // FillRect gets its brush as an argument; this selection is for the items, whose shapes are
    // filled with the selected brush.
    SelectObject(dc, m_hFrameBrush);
    // With a title the fill starts one row lower, because DrawHeader's line lies on the row just
    // under the band.
    const RECT around = {m_rcFrame.left, titled ? m_rcFrame.top + m_nHeaderHeight + 1 : m_rcFrame.top,
                         m_rcFrame.right, m_rcFrame.bottom};
    FillRect(dc, &around, m_hFrameBrush);

    SetTextColor(dc, m_crText);
    SelectObject(dc, m_hAxesPen);
    MoveToEx(dc, plot.left, plot.top, nullptr);
    LineTo(dc, plot.left, plot.bottom);
    LineTo(dc, plot.right, plot.bottom);
    LineTo(dc, plot.right, plot.top);
    LineTo(dc, plot.left, plot.top);
    SelectObject(dc, m_hFont);

    const int grow = m_nSizePoint;
    // Widened by the dot size, so that an ordinary dot centred on the plot's edge is not cut off.
    const CRegion plotClip(RECT{plot.left - grow, plot.top - grow, plot.right + grow,
                                plot.bottom + grow});
    SelectClipRgn(dc, plotClip.Get());
    const RECT inside = {plot.left + 1, plot.top + 1, plot.right, plot.bottom};
    FillRect(dc, &inside, m_hPlotBrush);

    SelectObject(dc, m_hSeriesPen);
    CGraph* active = nullptr;
    const size_t count = m_Items.size();
    for (size_t i = 0; i < count; ++i) {
        CGraph* item = m_Items[i];
        // A skipped column gets no label and, even when active, no guide lines.
        if (!item->Draw(dc))
            continue;
        if (item->IsActive())
            active = item;
        if (!m_bShowAllLabels && !item->IsActive())
            continue;
        // The label lies below the plot, so the clip is opened to the frame for it and narrowed
        // again for the next item. Without TA_UPDATECP, TextOutW leaves the current position
        // alone, and the line to the next dot still starts at this one.
        SelectClipRgn(dc, frame.Get());
        const bool last = m_dwType == TYPE_POINTS && count >= 2 && i == count - 1;
        SetTextAlign(dc, (last ? TA_RIGHT : TA_CENTER) | TA_TOP);
        // With plot.left 20, size 2 and the first column at x = 0, a column at x = 10 spans 32 to
        // 34 and its label is centred on 20 + 2 + 10 + 1 = 33.
        const int x = plot.left + m_nSizePoint + item->GetScreenX() - m_Items[0]->GetScreenX() +
                      m_nSizePoint / 2;
        const CString& label = item->GetLabelX();
        TextOutW(dc, x, plot.bottom + 5, label.GetW(), static_cast<int>(label.GetLength()));
        SelectClipRgn(dc, plotClip.Get());
    }

    // DrawVertLab sets neither alignment nor clip: it relies on right alignment to end its texts
    // left of the plot, and on the frame clip to show them there.
    SetTextAlign(dc, TA_RIGHT | TA_TOP);
    SelectClipRgn(dc, frame.Get());
    if (active) {
        DrawVertLab(dc, active->GetScreenY(), active->GetLabelY().GetW());
        SelectObject(dc, m_hGuidePen);
        MoveToEx(dc, plot.left, active->GetScreenY(), nullptr);
        LineTo(dc, active->GetScreenX(), active->GetScreenY());
        LineTo(dc, active->GetScreenX(), plot.bottom);
    }
}

void CGraphList::DrawVertLab(HDC dc, int y, const wchar_t* text)
{
    const std::wstring top = std::to_wstring(GetMaxY());
    const int x = m_rcPlot.left - 2;
    TextOutW(dc, x, m_rcPlot.top - 6, top.c_str(), static_cast<int>(top.size()));
    const std::wstring value = text ? text : L"";
    // A value of 0 or equal to the largest already stands at the bottom or top, so it is not
    // written twice.
    if (value != L"0" && value != top)
        TextOutW(dc, x, y - 2, value.c_str(), static_cast<int>(value.size()));
    TextOutW(dc, x, m_rcPlot.bottom - 5, L"0", 1);
}

} // namespace TK
