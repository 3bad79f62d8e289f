// A dot of a line chart: a small rounded square at its scaled position,
// joined by a line to the dot before it. The active dot is larger.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Graph.h"

namespace TK {

class TKUI_API CGraphPoint : public CGraph {
public:
    CGraphPoint(CGraphList* list, CGraph* previous, int x, int y, const wchar_t* label);
    ~CGraphPoint() override;

    // With the DC's pen and brush; 1, or 0 without a chart.
    int Draw(HDC dc) override;
    // Within 3 pixels of its centre either way.
    int IsPoint(int x, int y) override;
};

} // namespace TK
