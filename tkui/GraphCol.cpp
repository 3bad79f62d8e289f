/*
 * Paints one chart item as a filled rectangle: Draw asks the chart to scale it and keeps the
 * result, which IsPoint tests later.
 */
#include "tkui/GraphCol.h"

#include "tkui/GraphList.h"

namespace TK {

CGraphCol::CGraphCol(CGraphList* list, CGraph* previous, int x, int y, const wchar_t* label)
    : CGraph(list, previous, x, y, label)
{
}

CGraphCol::~CGraphCol() {}

int CGraphCol::Draw(HDC dc)
{
    if (!m_pList)
        return 0;
    const RECT column = m_pList->ScaleColumn(m_nX, m_nY);
    m_nScreenX = column.left;
    m_nScreenY = column.top;
    m_nScreenW = column.right - column.left;
    m_nScreenH = column.bottom - column.top;
    // The placement is stored before this test, so even a skipped column has it updated; returning
    // 0 makes the chart leave out its label.
    if (!m_pList->StartsInPlot(m_nScreenX))
        return 0;
    Rectangle(dc, column.left, column.top, column.right, column.bottom);
    return 1;
}

int CGraphCol::IsPoint(int x, int y)
{
    return m_nScreenX <= x && x <= m_nScreenX + m_nScreenW && m_nScreenY <= y &&
           y <= m_nScreenY + m_nScreenH;
}

} // namespace TK
