// One item of a chart (CGraphList): an (x, y) pair of integers with a text
// label, placed on the screen by each Draw of its chart. The derived items
// draw it as a dot (CGraphPoint) or a column (CGraphCol).
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/String.h"
#include "tkui/Export.h"

namespace TK {

class CGraphList;

class TKUI_API CGraph {
public:
    CGraph(CGraphList* list, CGraph* previous, int x, int y, const wchar_t* label);
    virtual ~CGraph();
    CGraph(const CGraph&) = delete;
    CGraph& operator=(const CGraph&) = delete;

    // Draws nothing; 0.
    virtual int Draw(HDC dc);
    // Whether a client point lies on the item as last drawn.
    virtual int IsPoint(int x, int y);

    int GetX() const { return m_nX; }
    int GetY() const { return m_nY; }
    int GetScreenX() const { return m_nScreenX; }
    int GetScreenY() const { return m_nScreenY; }
    int GetScreenW() const { return m_nScreenW; }
    int GetScreenH() const { return m_nScreenH; }
    int IsActive() const { return m_bActive; }
    void SetActive(int active) { m_bActive = active; }
    const CString& GetLabelX() const { return m_LabelX; }
    // The y value in decimal, made when asked: a history has thousands of
    // items and only the active one shows it.
    CString GetLabelY() const;
    CGraph* GetPrevious() const { return m_pPrev; }
    void SetPrevious(CGraph* previous) { m_pPrev = previous; }

protected:
    CGraphList* m_pList; // the owning chart, not owned
    CGraph* m_pPrev;     // the item before it in a dot chart, not owned
    int m_nScreenX;
    int m_nScreenY;
    int m_nScreenW; // a column's width; a dot's screen x
    int m_nScreenH; // a column's height; a dot's screen y
    int m_nX;
    int m_nY;
    int m_bActive;
    CString m_LabelX; // shown under the item
};

} // namespace TK
