/*
 * Supplies the inert base of a chart item: the screen placement starts at zero, Draw reports
 * nothing drawn and IsPoint no hit until a derived item overrides both.
 */
#include "tkui/Graph.h"

#include <string>

namespace TK {

CGraph::CGraph(CGraphList* list, CGraph* previous, int x, int y, const wchar_t* label)
    : m_pList(list), m_pPrev(previous), m_nScreenX(0), m_nScreenY(0), m_nScreenW(0),
      m_nScreenH(0), m_nX(x), m_nY(y), m_bActive(0), m_LabelX(label)
{
}

CString CGraph::GetLabelY() const
{
    return CString(std::to_wstring(m_nY).c_str());
}

CGraph::~CGraph() {}

int CGraph::Draw(HDC)
{
    return 0;
}

int CGraph::IsPoint(int, int)
{
    return 0;
}

} // namespace TK
