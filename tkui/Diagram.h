// The skinned child window that paints one chart at a time; the statistics
// graphs derive from it and choose the chart (SetpGraph). Its background
// is never erased: the chart covers its frame.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/Size.h"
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
    // The chart's Draw, when there is a chart; on the screen through a
    // bitmap of the chart's frame.
    void Draw(HDC dc) override;

    void SetpGraph(CGraphList* graph) { m_pGraph = graph; }
    CGraphList* GetpGraph() const { return m_pGraph; }

protected:
    CGraphList* m_pGraph; // not owned

private:
    // A bitmap at least that large to draw into; false when none can be had.
    bool FitBuffer(HDC dc, int width, int height);
    void FreeBuffer();

    HDC m_hBufferDC;     // owned, or null
    HBITMAP m_hBuffer;   // owned, or null
    HGDIOBJ m_hOldBitmap;
    CSize m_BufferSize;
};

} // namespace TK
