// The window of a table: shows a CTableChart with a vertical scroll bar and
// scrolls it a whole row at a time, never past its first or last page.
// Clicks go to the parent window object at the same table coordinates.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Skin.h"

namespace TK {

class CScrollBar;
class CTableChart;

class TKUI_API CTable : public CSkin {
public:
    // Where the scroll bar stands from the client area's right edge, and
    // how much of that the table leaves free without a bar on show.
    enum { BAR_MARGIN = 32, BAR_WIDTH = 16 };

    CTable();
    ~CTable() override;

    using CSkin::Create;
    // A "STATIC" child at (0, 0) of size 300 x 300 (the owner moves it);
    // 1, or 0 on failure.
    int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id) override;
    using CSkin::MoveWindow;
    // Moves the window, then lays out the bar and the rows.
    BOOL MoveWindow(const RECT* rect, BOOL repaint) override;
    int OnSize(UINT type, int width, int height) override;
    void Draw(HDC dc) override;
    void OnLButtonDown(UINT flags, int x, int y) override;
    // Whole rows: line, page, thumb track, top and bottom; always 1.
    int OnVScrool(UINT code, UINT pos, HWND bar) override;
    // Deletes the scroll bar.
    void OnDestroy() override;

    void SetpTableChart(CTableChart* chart) { m_pTableChart = chart; }
    CTableChart* GetpTableChart() const { return m_pTableChart; }
    // A new scroll bar of that window style and control identifier.
    void CreateScrool(DWORD style, DWORD id);
    CScrollBar* GetScrollBar() const { return m_pScroll; }
    // Places the bar, sets its range, page and position, and gives the
    // chart its frame and the rows from the first visible one.
    void UpdateScrool();
    // Brings the active row into view.
    void UpdateScrollPos();
    int GetFirstRow() const { return m_nFirstRow; }

protected:
    // Rows a page holds: client height / row height.
    int PageRows();
    // The chart's frame and drawn range from the first visible row.
    void UpdateRows(const RECT& client, bool barShown);

    CTableChart* m_pTableChart; // not owned
    CScrollBar* m_pScroll;      // owned, or null
    int m_nFirstRow;            // the first visible row
};

} // namespace TK
