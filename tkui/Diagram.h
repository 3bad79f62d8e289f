// The skinned child window that paints one chart at a time; the statistics
// graphs derive from it and choose the chart (SetpGraph). Its background
// is never erased: the chart covers its frame.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Skin.h"

namespace TK {

class CGraphList;

class TKUI_API CDiagram : public CSkin {
public:
    CDiagram();
    ~CDiagram() override;

    using CSkin::Create;
    // A hidden "STATIC" child (x, y, width, height in `rect`); its owner
    // shows it with its page.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    // The chart's Draw, when there is a chart.
    void Draw(HDC dc) override;

    void SetpGraph(CGraphList* graph) { m_pGraph = graph; }
    CGraphList* GetpGraph() const { return m_pGraph; }

protected:
    CGraphList* m_pGraph; // not owned
};

} // namespace TK
