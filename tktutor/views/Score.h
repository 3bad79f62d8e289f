// The body of the score table: a table window (control 2010) with an
// optional vertical scroll bar (control 787) and the grid of its cells,
// styled from the eight colours of a format picture.
#pragma once

#include "tkbase/ListRGBA.h"
#include "tkbase/Platform.h"
#include "tktutor/Export.h"
#include "tkui/Table.h"
#include "tkui/TableChart.h"

namespace TK {

class TKTUTOR_API CScore {
public:
    enum : DWORD { ID_TABLE = 2010, ID_SCROLL = 787 };
    enum { FORMAT_COLOURS = 8 };

    CScore();
    ~CScore();
    CScore(const CScore&) = delete;
    CScore& operator=(const CScore&) = delete;

    // The table window as a child of `parent` (`id` is not used); with the
    // scroll-bar flag, its bar. The window creation's result.
    virtual int Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id);
    // Paints the grid into `dc`.
    virtual void Draw(HDC dc);
    // Whether Create gives the table a scroll bar.
    void CreateScrool(int on) { m_bScroll = on; }
    // Rows and header from the picture's colours; nothing for another count.
    void SetFormat(const CListRGBA& colours);
    // Moves the table window there (without repainting), which re-lays the
    // grid.
    void Move(const RECT& rect);
    void Show(int command);

    void AddColumn(DWORD width, const wchar_t* title) { m_Chart.AddColumn(width, title); }
    void SetNameColumn(DWORD column, const wchar_t* title) { m_Chart.SetNameColumn(column, title); }
    DWORD AddRow() { return m_Chart.AddRow(); }
    void AddCell(DWORD column, DWORD row, const wchar_t* text) { m_Chart.AddCell(column, row, text); }
    void AddCell(DWORD column, DWORD row, int number) { m_Chart.AddCell(column, row, number); }
    // No rows; the bar and the drawn range follow.
    void RemoveAllRow();
    void RemoveHeader() { m_Chart.RemoveHeader(); }
    void SetActiveRow(DWORD row) { m_Chart.SetActiveRow(row); }
    DWORD GetActiveRow() const { return m_Chart.GetActiveRow(); }
    void SetActiveLastRow() { m_Chart.SetActiveLastRow(); }
    void SetActiveColumn(DWORD column) { m_Chart.SetActiveColumn(column); }
    void ShowActive(int showColumn, int showRow) { m_Chart.ShowActive(showColumn, showRow); }
    int Hit(int x, int y) const { return m_Chart.Hit(x, y); }
    bool LoadImageHeader(const wchar_t* path) { return m_Chart.LoadImageHeader(path); }
    void UpdateScrollPos() { m_Table.UpdateScrollPos(); }
    // The bar, range and drawn rows after a refill.
    void UpdateRows() { m_Table.UpdateScrool(); }
    void Init() { m_Chart.Init(); }

    CTable& GetTable() { return m_Table; }
    CTableChart& GetChart() { return m_Chart; }

protected:
    CTable m_Table;
    CTableChart m_Chart;
    int m_bScroll;
};

} // namespace TK
