// A column of a column chart: its x value is a pixel offset from the plot's
// left edge, its height the y value scaled to the plot.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Graph.h"

namespace TK {

class TKUI_API CGraphCol : public CGraph {
public:
    CGraphCol(CGraphList* list, CGraph* previous, int x, int y, const wchar_t* label);
    ~CGraphCol() override;

    // With the DC's pen and brush; 1, or 0 without a chart or when the
    // column does not start inside the plot (it is skipped).
    int Draw(HDC dc) override;
    // Inside its rectangle, edges included.
    int IsPoint(int x, int y) override;
};

} // namespace TK
