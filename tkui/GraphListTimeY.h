// A chart whose y values are durations: items are added with a time whose
// minutes and seconds give the value in seconds, and the y labels read as
// minutes and seconds ("3m 25c").
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/GraphList.h"

namespace TK {

class TKUI_API CGraphListTimeY : public CGraphList {
public:
    CGraphListTimeY();
    ~CGraphListTimeY() override;

    void DrawVertLab(HDC dc, int y, const wchar_t* text) override;

    using CGraphList::AddItem;
    // The item (x, minutes x 60 + seconds, label); the largest time grows.
    void AddItem(int x, const SYSTEMTIME& time, const wchar_t* label);
    // Also the largest time back to 0m 0c.
    void Clear();
    const SYSTEMTIME& GetMaxTime() const { return m_tmMax; }

protected:
    SYSTEMTIME m_tmMax; // only the minutes and seconds are used
};

} // namespace TK
