/*
 * Stores a table's header and body cells and paints them into a frame. Columns come first, because
 * a body cell takes its width from its column when it is made; rows are counted by AddRow,
 * separately from the cells that AddCell appends. The flat cell list has to be filled row by row,
 * since the drawn range, the active last row and the drawn height are all worked out by dividing
 * or multiplying by the column count. Draw sets up the device context, then paints the header and
 * the rows in the range. That painting also places the cells, which is what Hit relies on.
 */
#include "tkui/TableChart.h"

#include "tkbase/TextCopy.h"
#include "tkui/Cell.h"
#include "tkui/GdiTools.h"

#include <algorithm>
#include <string>

namespace TK {

namespace {

enum { ACTIVE_WEIGHT = 600 };

// A style of Arial 16 with the given weights, white brushes but the row
// brush, and a black pen.
tagTableStyle DefaultStyle(int weight, int activeWeight, COLORREF rowBrush)
{
    LOGFONTW font = {};
    font.lfHeight = 16;
    font.lfWeight = weight;
    CopyText(font.lfFaceName, LF_FACESIZE, L"Arial");
    tagTableStyle style = {};
    style.height = 15;
    style.textColour = RGB(0, 0, 0);
    style.flags = CCell::FLAGS_DEFAULT;
    style.font = CreateFontIndirectW(&font);
    // The two fonts differ in weight alone, so the same description is reused once the first font
    // exists.
    font.lfWeight = activeWeight;
    style.activeFont = CreateFontIndirectW(&font);
    style.backBrush = CreateSolidBrush(RGB(255, 255, 255));
    style.columnBrush = CreateSolidBrush(RGB(255, 255, 255));
    style.rowBrush = CreateSolidBrush(rowBrush);
    style.pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    return style;
}

void FreeStyle(tagTableStyle& style)
{
    // The casts give the handle type, which a bare nullptr does not carry.
    ReplaceGdiObject(style.font, static_cast<HFONT>(nullptr));
    ReplaceGdiObject(style.activeFont, static_cast<HFONT>(nullptr));
    ReplaceGdiObject(style.backBrush, static_cast<HBRUSH>(nullptr));
    ReplaceGdiObject(style.columnBrush, static_cast<HBRUSH>(nullptr));
    ReplaceGdiObject(style.rowBrush, static_cast<HBRUSH>(nullptr));
    ReplaceGdiObject(style.pen, static_cast<HPEN>(nullptr));
}

void SelectStyle(HDC dc, const tagTableStyle& style)
{
    SetTextColor(dc, style.textColour);
    SelectObject(dc, style.font);
    SelectObject(dc, style.backBrush);
    SelectObject(dc, style.pen);
}

// For cells made singly with new, as the header's are. The pointers in m_Cells lead into
// m_CellStore and must not be deleted this way.
void DeleteCells(std::vector<CCell*>& cells)
{
    for (CCell* cell : cells)
        delete cell;
    cells.clear();
}

} // namespace

CTableChart::CTableChart()
    : m_Header(DefaultStyle(FW_NORMAL, 700, RGB(255, 255, 255))),
      m_Row(DefaultStyle(700, 700, RGB(100, 180, 255))), m_bShowActiveColumn(1),
      m_bShowActiveRow(1), m_nActiveRow(0), m_nActiveColumn(0), m_nColumns(0), m_nRows(0),
      m_nDrawFirst(0), m_nDrawEnd(1)
{
}

CTableChart::~CTableChart()
{
    DeleteCells(m_Head);
    FreeStyle(m_Header);
    FreeStyle(m_Row);
}

DWORD CTableChart::Width(DWORD column) const
{
    return column < m_Widths.size() ? m_Widths[column] : 0;
}

void CTableChart::AddColumn(DWORD width, const wchar_t* title)
{
    m_Widths.push_back(width);
    // The cell takes the column count before it is raised, so columns are numbered from 0.
    CCell* cell = new CCell(m_nColumns, 0, title);
    cell->SetFormat(m_Header.height, width, m_Header.flags);
    m_Head.push_back(cell);
    ++m_nColumns;
}

void CTableChart::SetNameColumn(DWORD column, const wchar_t* title)
{
    if (column < m_Head.size())
        m_Head[column]->SetText(title);
}

DWORD CTableChart::AddRow()
{
    return m_nRows++;
}

void CTableChart::AddCell(DWORD column, DWORD row, const wchar_t* text)
{
    // A deque leaves its existing elements in place when it grows at the end, so the pointers kept
    // in m_Cells stay valid. A vector here could move the cells and break them.
    m_CellStore.emplace_back(column, row, text);
    CCell* cell = &m_CellStore.back();
    cell->SetFormat(m_Row.height, Width(column), m_Row.flags);
    m_Cells.push_back(cell);
}

void CTableChart::AddCell(DWORD column, DWORD row, int number)
{
    AddCell(column, row, std::to_wstring(number).c_str());
}

void CTableChart::RemoveAllRow()
{
    // The pointers go before the cells they lead to. Columns, header and active column stay as
    // they are.
    m_Cells.clear();
    m_CellStore.clear();
    m_nRows = 0;
    m_nActiveRow = 0;
    m_nDrawFirst = 0;
    m_nDrawEnd = 1;
}

void CTableChart::RemoveHeader()
{
    DeleteCells(m_Head);
}

void CTableChart::Init()
{
    // Resets the counters and leaves the stored cells alone, unlike RemoveAllRow.
    m_nRows = 0;
    m_nActiveRow = 0;
    m_nActiveColumn = 0;
    m_nDrawFirst = 0;
    m_nDrawEnd = 1;
}

void CTableChart::SetStyle(int type, COLORREF text, COLORREF back, COLORREF pen, COLORREF column,
                           COLORREF row, int penWidth, LOGFONTW* font, DWORD setFlags,
                           DWORD clearFlags)
{
    if (type != STYLE_HEADER && type != STYLE_ROW)
        return;
    tagTableStyle& style = type == STYLE_HEADER ? m_Header : m_Row;
    style.textColour = text;
    ReplaceGdiObject(style.backBrush, CreateSolidBrush(back));
    ReplaceGdiObject(style.columnBrush, CreateSolidBrush(column));
    ReplaceGdiObject(style.rowBrush, CreateSolidBrush(row));
    ReplaceGdiObject(style.pen, CreatePen(PS_SOLID, penWidth, pen));
    if (font) {
        // The normal font has to be made before the weight is overwritten, because both fonts come
        // from the caller's one LOGFONTW. With a null font both stay as they were.
        ReplaceGdiObject(style.font, CreateFontIndirectW(font));
        font->lfWeight = ACTIVE_WEIGHT;
        ReplaceGdiObject(style.activeFont, CreateFontIndirectW(font));
    }
    // Clearing comes last, so a bit given in both masks ends up off.
    style.flags = (style.flags | setFlags) & ~clearFlags;
}

void CTableChart::SetHeightHead(DWORD height)
{
    m_Header.height = height;
    for (CCell* cell : m_Head)
        cell->SetHeight(height);
}

void CTableChart::SetHeightRow(DWORD height)
{
    m_Row.height = height;
    // Each cell got its own height when it was made, while GetHeight and the scrolling read the
    // style's, so both have to change together.
    for (CCell* cell : m_Cells)
        cell->SetHeight(height);
}

DWORD CTableChart::GetHeight() const
{
    return m_Row.height * m_nRows + m_Header.height;
}

DWORD CTableChart::GetDrawHeight() const
{
    if (!m_nColumns)
        return m_Header.height;
    // Cells 12 up to 92 in 4 columns are 20 rows; at 15 pixels each plus a header of 15 that makes
    // 315. The test above keeps the division from meeting zero columns.
    return (m_nDrawEnd - m_nDrawFirst) / m_nColumns * m_Row.height + m_Header.height;
}

void CTableChart::SetActiveLastRow()
{
    // Counts cells, not AddRow calls: 12 cells in 4 columns make row 2 the active one.
    if (m_nColumns)
        m_nActiveRow = static_cast<DWORD>(m_Cells.size() / m_nColumns - 1);
}

void CTableChart::ShowActive(int showColumn, int showRow)
{
    m_bShowActiveColumn = showColumn;
    m_bShowActiveRow = showRow;
}

void CTableChart::SetDrawPosition(DWORD first, DWORD end)
{
    m_nDrawFirst = first;
    m_nDrawEnd = std::min(end, static_cast<DWORD>(m_Cells.size()));
}

DWORD CTableChart::GetColumn(DWORD n) const
{
    // Widths of 20, 30 and 50 put column 2 at 50. An n past the last column gives the sum of all
    // widths.
    DWORD sum = 0;
    for (DWORD i = 0; i < n && i < m_Widths.size(); ++i)
        sum += m_Widths[i];
    return sum;
}

int CTableChart::Hit(int x, int y) const
{
    // Cells outside the painted range keep the rectangles of an earlier
    // paint (or none), so only the painted ones answer.
    const size_t end = std::min(static_cast<size_t>(m_nDrawEnd), m_Cells.size());
    for (size_t i = m_nDrawFirst; i < end; ++i) {
        const int row = m_Cells[i]->IsPoint(x, y);
        if (row != -1)
            return row;
    }
    return -1;
}

bool CTableChart::LoadImageHeader(const wchar_t* path)
{
    return m_HeaderPicture.Load(path);
}

void CTableChart::DrawHeader(HDC dc)
{
    SelectStyle(dc, m_Header);
    const bool picture = m_HeaderPicture.GetSize().cx > 0;
    for (CCell* cell : m_Head) {
        cell->Update(m_rcFrame, GetColumn(cell->GetIndexCol()), 0);
        // Without a picture the header takes its background colour.
        if (picture)
            cell->DrawBackImg(dc, m_HeaderPicture);
        else
            cell->DrawBack(dc, m_Header.backBrush);
        cell->Draw(dc);
    }
    ClipToRect(dc, m_rcFrame);
}

void CTableChart::DrawRows(HDC dc)
{
    SelectStyle(dc, m_Row);
    const RECT body = {0, m_rcFrame.top + static_cast<int>(m_Header.height), m_rcFrame.right,
                       m_rcFrame.bottom};
    const size_t end = std::min(static_cast<size_t>(m_nDrawEnd), m_Cells.size());
    int visibleRow = -1;
    const CCell* previous = nullptr;
    for (size_t i = m_nDrawFirst; i < end; ++i) {
        CCell* cell = m_Cells[i];
        // Counts the rows painted, whatever their number in the table: if the range starts at row
        // 3, that row is placed as visible row 0, right under the header.
        if (!previous || cell->GetIndexRow() != previous->GetIndexRow())
            ++visibleRow;
        previous = cell;
        cell->Update(body, GetColumn(cell->GetIndexCol()), static_cast<DWORD>(visibleRow));
        const bool inRow = cell->GetIndexRow() == m_nActiveRow;
        const bool inColumn = cell->GetIndexCol() == m_nActiveColumn;
        // The highlights form a cross around the active cell. With row 2 and column 1 active, the
        // cell at row 5, column 1 takes the column brush, the one at row 2, column 3 the row
        // brush, and the active cell itself starts with the normal background.
        if (m_bShowActiveColumn && inColumn && !inRow)
            cell->DrawBack(dc, m_Row.columnBrush);
        else if (m_bShowActiveRow && inRow && !inColumn)
            cell->DrawBack(dc, m_Row.rowBrush);
        else
            cell->DrawBack(dc, m_Row.backBrush);
        if (inRow && inColumn) {
            if (!m_bShowActiveColumn)
                cell->DrawBack(dc, m_Row.columnBrush);
            SelectObject(dc, m_Row.activeFont);
            cell->DrawRect(dc);
            cell->DrawTextW(dc);
            // The normal font goes back in, or the cells that follow would be painted in the
            // active one.
            SelectObject(dc, m_Row.font);
        } else {
            cell->Draw(dc);
        }
    }
    // Fills what is left under the last row, since the table window is invalidated without erasing
    // and old rows would stay on show. Five rows of 15 under a header of 15 start the fill at 91;
    // with no cell painted, visibleRow is still -1 and it starts at 16.
    const RECT below = {body.left,
                        body.top + (visibleRow + 1) * static_cast<int>(m_Row.height) + 1,
                        body.right, body.bottom};
    if (below.top < below.bottom)
        FillRect(dc, &below, m_Row.backBrush);
}

void CTableChart::Draw(HDC dc)
{
    CDCState state(dc);
    ClipToRect(dc, m_rcFrame);
    // Text is drawn without a background of its own, so the cell brushes show through behind it.
    SetBkMode(dc, TRANSPARENT);
    DrawHeader(dc);
    DrawRows(dc);
}

} // namespace TK
