// One cell of a table (CTableChart): its place, text, text flags, column
// width in percent of the table and row height in pixels; its rectangle is
// computed by Update for each paint.
#pragma once

#include "tkbase/Dib.h"
#include "tkbase/Platform.h"
#include "tkbase/Rect.h"
#include "tkbase/String.h"
#include "tkui/Export.h"
#include "tkui/Index.h"

namespace TK {

class TKUI_API CCell {
public:
    // Text flags.
    enum : DWORD {
        FLAG_LINE_UNDER = 0x8,
        FLAG_LEFT = 0x10, // else FLAG_RIGHT, else centred
        FLAG_RIGHT = 0x20,
        FLAG_LEFT2 = 0x100, // the same choice once more, combined with the first
        FLAG_RIGHT2 = 0x200,
        FLAGS_DEFAULT = 15,
    };

    CCell(DWORD column, DWORD row, const wchar_t* text);
    virtual ~CCell();

    // DrawFrame, then DrawTextW.
    virtual void Draw(HDC dc);

    // Column left edge at `leftPercent` of `rect`'s width, the row `row`
    // rows below its top.
    void Update(const RECT& rect, DWORD leftPercent, DWORD row);
    // Fills the rectangle offset by (1, 1), by (0, 1) in column 0.
    void DrawBack(HDC dc, HBRUSH brush);
    // The picture over the rectangle and one pixel more each way; the DC
    // stays clipped to that area.
    void DrawBackImg(HDC dc, const CDib& picture);
    // The left separator (not in column 0) and, with FLAG_LINE_UNDER, the
    // line under the cell.
    void DrawFrame(HDC dc);
    // The outline of the active cell.
    void DrawRect(HDC dc);
    void DrawTextW(HDC dc);
    // The row index when the point is inside (edges included), else -1.
    int IsPoint(int x, int y) const;
    DWORD GetIndexRow() const { return m_Index.GetRow(); }
    DWORD GetIndexCol() const { return m_Index.GetColumn(); }
    void SetFormat(DWORD height, DWORD width, DWORD flags);
    void SetHeight(DWORD height) { m_nHeight = height; }
    void SetText(const wchar_t* text);
    const CString& GetText() const { return m_Text; }
    const CRect& GetRect() const { return m_rcCell; }
    DWORD GetFlags() const { return m_dwFlags; }

protected:
    CIndex m_Index;
    int m_nLength;   // characters drawn
    DWORD m_dwFlags;
    DWORD m_nWidth;  // percent of the table's width
    DWORD m_nHeight; // pixels
    CString m_Text;
    CRect m_rcCell;
};

} // namespace TK
