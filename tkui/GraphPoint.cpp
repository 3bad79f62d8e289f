/*
 * Paints one chart item as a dot and joins it to the one before through the DC's current position,
 * so dots must be drawn in list order with nothing moving that position in between.
 */
#include "tkui/GraphPoint.h"

#include "tkui/GraphList.h"

#include <cstdlib>

namespace TK {

namespace {

enum { HIT_DISTANCE = 3 };

} // namespace

CGraphPoint::CGraphPoint(CGraphList* list, CGraph* previous, int x, int y, const wchar_t* label)
    : CGraph(list, previous, x, y, label)
{
}

CGraphPoint::~CGraphPoint() {}

int CGraphPoint::Draw(HDC dc)
{
    if (!m_pList)
        return 0;
    const POINT at = m_pList->ScalePoint(m_nX, m_nY);
    m_nScreenX = m_nScreenW = at.x;
    m_nScreenY = m_nScreenH = at.y;
    const int r = m_bActive ? m_pList->GetSizeActivePoint() : m_pList->GetSizePoint();
    // RoundRect does not touch the current position, so LineTo still starts at the previous
    // centre; a first dot only sets the start.
    RoundRect(dc, at.x - r, at.y - r, at.x + r, at.y + r, r, r);
    if (m_pPrev)
        LineTo(dc, at.x, at.y);
    else
        MoveToEx(dc, at.x, at.y, nullptr);
    return 1;
}

int CGraphPoint::IsPoint(int x, int y)
{
    return std::abs(x - m_nScreenX) <= HIT_DISTANCE && std::abs(y - m_nScreenY) <= HIT_DISTANCE;
}

} // namespace TK
