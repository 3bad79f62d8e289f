// The cells of a table and their painting: a header row of column titles
// over a background picture and body rows of text cells, with the active
// row and column highlighted and the active cell outlined in a heavier
// font. Column widths are percentages of the frame's width. Only the range
// of cells set by SetDrawPosition is painted (the rows a CTable shows).
#pragma once

#include "tkbase/Dib.h"
#include "tkbase/Platform.h"
#include "tkbase/Rect.h"
#include "tkui/Cell.h"
#include "tkui/Export.h"

#include <deque>
#include <vector>

namespace TK {

class CCell;

// The look of the header or of the body rows.
struct TKUI_API tagTableStyle {
    DWORD height;       // header height or row height in pixels
    COLORREF textColour;
    DWORD flags;        // text flags of every new cell (CCell)
    HFONT font;
    HFONT activeFont;   // for the active cell
    HBRUSH backBrush;   // normal cell background
    HBRUSH columnBrush; // the active column's cells
    HBRUSH rowBrush;    // the active row's cells
    HPEN pen;           // separators and the active cell's outline
};

class TKUI_API CTableChart {
public:
    enum { STYLE_HEADER = 0, STYLE_ROW = 1 };

    CTableChart();
    virtual ~CTableChart();
    CTableChart(const CTableChart&) = delete;
    CTableChart& operator=(const CTableChart&) = delete;

    // A column of `width` percent titled `title`.
    void AddColumn(DWORD width, const wchar_t* title);
    void SetNameColumn(DWORD column, const wchar_t* title);
    // The new row's number.
    DWORD AddRow();
    void AddCell(DWORD column, DWORD row, const wchar_t* text);
    void AddCell(DWORD column, DWORD row, int number);
    // No body cells, no rows, active row 0, drawn range (0, 1).
    void RemoveAllRow();
    // Deletes the header cells; the widths and the column count stay.
    void RemoveHeader();
    // Rows, active cell and drawn range back to their start.
    void Init();

    // Type 0 styles the header, 1 the rows, anything else nothing. A font
    // given also gives the active font, of weight 600 (`font` is left with
    // that weight). The style's flags become (flags | set) & ~clear; cells
    // made earlier keep theirs.
    void SetStyle(int type, COLORREF text, COLORREF back, COLORREF pen, COLORREF column,
                  COLORREF row, int penWidth, LOGFONTW* font, DWORD setFlags, DWORD clearFlags);
    const tagTableStyle& GetStyle(int type) const { return type == STYLE_HEADER ? m_Header : m_Row; }
    // The header height or row height, for the cells made so far too.
    void SetHeightHead(DWORD height);
    void SetHeightRow(DWORD height);
    DWORD GetRowHeight() const { return m_Row.height; }
    DWORD GetHeadHeight() const { return m_Header.height; }
    DWORD GetNumRow() const { return m_nRows; }
    DWORD GetNumColumn() const { return m_nColumns; }
    // Row height x rows + header height.
    DWORD GetHeight() const;
    // The height of the rows in the drawn range and the header.
    DWORD GetDrawHeight() const;

    void SetActiveRow(DWORD row) { m_nActiveRow = row; }
    DWORD GetActiveRow() const { return m_nActiveRow; }
    void SetActiveColumn(DWORD column) { m_nActiveColumn = column; }
    DWORD GetActiveColumn() const { return m_nActiveColumn; }
    void SetActiveLastRow();
    void ShowActive(int showColumn, int showRow);

    void SetFrame(const RECT& frame) { m_rcFrame = frame; }
    void Update(const RECT& frame) { SetFrame(frame); }
    const CRect& GetFrame() const { return m_rcFrame; }
    // The body cells painted: from `first` up to `end` (cut to the count).
    void SetDrawPosition(DWORD first, DWORD end);
    DWORD GetDrawFirst() const { return m_nDrawFirst; }
    DWORD GetDrawEnd() const { return m_nDrawEnd; }
    // The left edge of column n in percent: the sum of the first n widths.
    DWORD GetColumn(DWORD n) const;
    // The row of the first painted body cell on that point (edges
    // included), -1 when none.
    int Hit(int x, int y) const;
    bool LoadImageHeader(const wchar_t* path);
    void Draw(HDC dc);

    size_t GetCellCount() const { return m_Cells.size(); }
    CCell* GetCell(size_t n) const { return n < m_Cells.size() ? m_Cells[n] : nullptr; }
    CCell* GetHeaderCell(size_t n) const { return n < m_Head.size() ? m_Head[n] : nullptr; }

protected:
    void DrawHeader(HDC dc);
    void DrawRows(HDC dc);
    // The width of a column, 0 for one that does not exist.
    DWORD Width(DWORD column) const;

    std::vector<CCell*> m_Cells; // into m_CellStore: all cells of a row together, rows in order
    // The body cells themselves, made in blocks: a long history has a
    // quarter of a million of them.
    std::deque<CCell> m_CellStore;
    std::vector<CCell*> m_Head;  // owned: one per column
    std::vector<DWORD> m_Widths; // percent, in column order
    tagTableStyle m_Header;      // its GDI objects owned
    tagTableStyle m_Row;         // its GDI objects owned
    CRect m_rcFrame;
    CDib m_HeaderPicture;
    int m_bShowActiveColumn;
    int m_bShowActiveRow;
    DWORD m_nActiveRow;
    DWORD m_nActiveColumn;
    DWORD m_nColumns;
    DWORD m_nRows;
    DWORD m_nDrawFirst;
    DWORD m_nDrawEnd;
};

} // namespace TK
