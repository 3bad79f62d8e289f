/*
 * Keeps the rows a table chart paints in step with its scroll bar. The shared state is
 * m_nFirstRow: scrolling and following the active row change it, and UpdateRows turns it into the
 * cell range and frame handed to the chart. Moving or resizing runs UpdateScrool, which measures
 * the client area afresh and does nothing before the window exists. Draw paints with the range and
 * frame last handed over, so UpdateScrool has to run after rows are added for the bar to reflect
 * them.
 */
#include "tkui/Table.h"

#include "tkui/GdiTools.h"
#include "tkui/ScrollBar.h"
#include "tkui/TableChart.h"

#include <algorithm>

namespace TK {

CTable::CTable() : m_pTableChart(nullptr), m_pScroll(nullptr), m_nFirstRow(0) {}

CTable::~CTable()
{
    // OnDestroy may have deleted the bar already; it leaves null behind, and deleting null does
    // nothing.
    delete m_pScroll;
    m_pScroll = nullptr;
}

int CTable::Create(HINSTANCE instance, HWND parent, DWORD style, RECT&, DWORD id)
{
    return CWnd::Create(0, L"STATIC", nullptr, style | WS_CHILD | WS_VISIBLE, 0, 0, 300, 300,
                        parent, ControlId(id), instance, nullptr);
}

void CTable::CreateScrool(DWORD style, DWORD id)
{
    delete m_pScroll;
    m_pScroll = new CScrollBar;
    RECT client = {};
    GetClientRect(&client);
    // The last two members hold a width and a height, not edges: a client area 300 wide gives x
    // 268 and width 16.
    const RECT place = {client.right - BAR_MARGIN, 0, BAR_WIDTH, client.bottom};
    if (!m_pScroll->Create(style, place, this, id)) {
        delete m_pScroll;
        m_pScroll = nullptr;
    }
}

BOOL CTable::MoveWindow(const RECT* rect, BOOL repaint)
{
    const BOOL moved = CSkin::MoveWindow(rect, repaint);
    // Comes after the base call so that the client area measured is the new one.
    UpdateScrool();
    return moved;
}

int CTable::OnSize(UINT type, int width, int height)
{
    UpdateScrool();
    return CSkin::OnSize(type, width, height);
}

int CTable::PageRows()
{
    RECT client = {};
    GetClientRect(&client);
    const int rowHeight = m_pTableChart ? static_cast<int>(m_pTableChart->GetRowHeight()) : 0;
    return rowHeight > 0 ? client.bottom / rowHeight : 0;
}

void CTable::UpdateRows(const RECT& client, bool barShown)
{
    if (!m_pTableChart)
        return;
    RECT area = client;
    if (m_pScroll)
        area.right -= barShown ? BAR_MARGIN : BAR_WIDTH;
    const DWORD columns = m_pTableChart->GetNumColumn();
    // Cells lie row after row, so a row number times the column count is a cell index: first row
    // 3, 4 columns and a page of 20 give cells 12 up to 92.
    const DWORD first = static_cast<DWORD>(m_nFirstRow) * columns;
    m_pTableChart->SetDrawPosition(first, first + static_cast<DWORD>(PageRows()) * columns);
    m_pTableChart->SetFrame(area);
}

void CTable::UpdateScrool()
{
    if (!m_hWnd)
        return;
    RECT client = {};
    GetClientRect(&client);
    bool shown = false;
    if (m_pScroll && m_pTableChart) {
        const int rows = static_cast<int>(m_pTableChart->GetNumRow());
        m_nFirstRow = std::min(m_nFirstRow, rows);
        m_pScroll->MoveWindow(client.right - BAR_MARGIN, 0, BAR_WIDTH, client.bottom, TRUE);
        m_pScroll->SetScrollRange(0, rows, FALSE);
        m_pScroll->SetScrollPage(static_cast<UINT>(PageRows()), FALSE);
        m_pScroll->SetScrollPos(m_nFirstRow, TRUE);
        // The chart's height includes its header: with header and rows of 15 pixels in a client
        // area of 300, 19 rows make exactly 300 and show the bar, 18 make 285 and hide it.
        shown = static_cast<LONG>(m_pTableChart->GetHeight()) >= client.bottom;
        m_pScroll->ShowScrollBar(shown);
    }
    UpdateRows(client, shown);
    Invalidate(FALSE);
}

int CTable::OnVScrool(UINT code, UINT pos, HWND)
{
    if (!m_pScroll)
        return 1;
    if (m_pScroll->GetHandle())
        ::SetFocus(m_pScroll->GetHandle());
    if (!m_pTableChart)
        return 1;
    const int page = PageRows();
    // The last start that still fills a page: 50 rows and a page of 20 give 30, so a page down
    // from 25 aims at 45 and is held at 30.
    const int last = std::max(0, static_cast<int>(m_pTableChart->GetNumRow()) - page);
    int first = m_nFirstRow;
    switch (code) {
    case SB_LINEUP:
        --first;
        break;
    case SB_LINEDOWN:
        ++first;
        break;
    case SB_PAGEUP:
        first -= page;
        break;
    case SB_PAGEDOWN:
        first += page;
        break;
    case SB_THUMBTRACK:
        first = static_cast<int>(pos);
        break;
    case SB_TOP:
        first = 0;
        break;
    case SB_BOTTOM:
        first = last;
        break;
    default:
        return 1;
    }
    first = std::max(0, std::min(first, last));
    if (first == m_nFirstRow)
        return 1;
    m_nFirstRow = first;
    m_pScroll->SetScrollPos(m_nFirstRow, TRUE);
    RECT client = {};
    GetClientRect(&client);
    UpdateRows(client, m_pScroll->IsShow() != 0);
    Invalidate(FALSE);
    return 1;
}

void CTable::UpdateScrollPos()
{
    if (!m_pTableChart || !m_hWnd)
        return;
    RECT client = {};
    GetClientRect(&client);
    const unsigned rowHeight = m_pTableChart->GetRowHeight();
    if (!rowHeight)
        return;
    // Unsigned throughout: an active row above the first visible one wraps
    // round to a large distance and so counts as out of view too.
    const unsigned h = static_cast<unsigned>(client.bottom) - rowHeight;
    const unsigned visible = h / rowHeight;
    const unsigned active = m_pTableChart->GetActiveRow();
    const unsigned rows = m_pTableChart->GetNumRow();
    unsigned first = static_cast<unsigned>(m_nFirstRow);
    if ((active - first) * rowHeight - rowHeight / 2 > h)
        first = active;
    // Near the end the view snaps to the last rows: with 50 rows, 19 visible and row 40 active, 10
    // is less than 19, so the first row becomes 31.
    if (rows > visible && rows - active < visible)
        first = rows - visible;
    if (first == static_cast<unsigned>(m_nFirstRow))
        return;
    m_nFirstRow = static_cast<int>(first);
    UpdateScrool();
}

void CTable::Draw(HDC dc)
{
    if (m_pTableChart)
        m_pTableChart->Draw(dc);
}

void CTable::OnLButtonDown(UINT flags, int x, int y)
{
    if (CWnd* parent = GetpWnd(GetParent(m_hWnd)))
        parent->OnLButtonDown(flags, x, y);
}

void CTable::OnDestroy()
{
    delete m_pScroll;
    m_pScroll = nullptr;
    CSkin::OnDestroy();
}

} // namespace TK
