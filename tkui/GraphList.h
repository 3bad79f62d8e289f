// A GDI chart: an ordered list of items (x, y and a label) drawn as dots
// joined by lines (type 1) or as columns (type 0) in a framed plot area,
// with an optional title band, the active item's labels and dotted guide
// lines to it. Positions are recomputed by every Draw, so Hit answers for
// the geometry last painted.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/Point.h"
#include "tkbase/Rect.h"
#include "tkbase/String.h"
#include "tkui/Export.h"
#include "tkui/GraphCol.h"
#include "tkui/GraphPoint.h"

#include <deque>
#include <vector>

namespace TK {

class CGraph;

class TKUI_API CGraphList {
public:
    enum : DWORD { TYPE_COLUMNS = 0, TYPE_POINTS = 1 };

    CGraphList();
    virtual ~CGraphList();
    CGraphList(const CGraphList&) = delete;
    CGraphList& operator=(const CGraphList&) = delete;

    virtual void Draw(HDC dc);
    // The y labels of the active item: the largest y on top, `text` beside
    // the item at height y, 0 at the bottom.
    virtual void DrawVertLab(HDC dc, int y, const wchar_t* text);

    void SetType(DWORD type) { m_dwType = type; }
    DWORD GetType() const { return m_dwType; }
    // 1: every item's x label is drawn, else only the active item's.
    void ShowVertLabel(int on) { m_bShowAllLabels = on; }
    void SetSizePoint(int size) { m_nSizePoint = size; }
    int GetSizePoint() const { return m_nSizePoint; }
    void SetSizeActivePoint(int size) { m_nSizeActivePoint = size; }
    int GetSizeActivePoint() const { return m_nSizeActivePoint; }
    void SetLeftHeader(const wchar_t* text) { m_LeftHeader = text; }
    void SetRightHeader(const wchar_t* text) { m_RightHeader = text; }
    void SetHeaderHeight(int height) { m_nHeaderHeight = height; }
    int GetHeaderHeight() const { return m_nHeaderHeight; }

    // The title band's text colour, brush, line (solid, width 1) and, when
    // given, font. The fourth argument is not used.
    void SetStyleHeader(COLORREF text, COLORREF brush, COLORREF pen, int reserved,
                        const LOGFONTW* font);
    // Label colour, plot fill, series pen (solid), plot outline (solid),
    // frame fill (also the fill of dots and columns), guide pen (dotted)
    // and, when given, the label font.
    void SetStyle(COLORREF text, COLORREF plot, COLORREF seriesPen, COLORREF axesPen,
                  COLORREF frame, COLORREF guidePen, int seriesWidth, int axesWidth,
                  int guideWidth, const LOGFONTW* font);
    // The margins between frame and plot; they take effect at SetFrame.
    void SetAreaIndent(int left, int bottom, int top, int right);
    // The chart's area in the window's client coordinates; the plot follows.
    void SetFrame(const RECT& frame);
    void Update(const RECT& frame) { SetFrame(frame); }
    const CRect& GetFrame() const { return m_rcFrame; }
    const CRect& GetPlot() const { return m_rcPlot; }

    int GetWidth() const { return m_rcPlot.Width(); }
    int GetHeight() const { return m_rcPlot.Height(); }
    CPoint GetBase() const { return m_rcPlot.TopLeft(); }
    int GetMaxX() const { return static_cast<int>(m_dMaxX); }
    int GetMaxY() const { return static_cast<int>(m_dMaxY); }
    HFONT GetFont() const { return m_hFont; }

    // A dot (type 1) or a column (type 0) with the label; nothing for
    // another type.
    void AddItem(int x, int y, const wchar_t* label);
    // The same with the decimal text of `number` as the label.
    void AddItem(int x, int y, int number);
    void Clear();
    size_t GetCount() const { return m_Items.size(); }
    CGraph* GetItem(size_t n) const { return n < m_Items.size() ? m_Items[n] : nullptr; }

    // The first item on that client point, in list order; -1 when none.
    int Hit(int x, int y);
    // Nothing for an index past the last item.
    void SetActiveColumn(unsigned int index);
    void SetActiveLastColumn();
    void ResetActiveColumn();
    // The first active item; 0 when none is.
    unsigned int GetActiveColumn() const;
    // Removes the active item (item 0 when none is); 0 for an empty chart.
    // The largest x and y stay.
    int RemoveActiveColumn();

    // Placement of the items (used by them while drawing): a dot's centre,
    // a column's rectangle, and whether a column starting at that x is
    // drawn.
    POINT ScalePoint(int x, int y) const;
    RECT ScaleColumn(int x, int y) const;
    bool StartsInPlot(int screenX) const;

protected:
    std::vector<CGraph*> m_Items; // into the stores below
    // The items themselves, made in blocks (a history has tens of
    // thousands); a removed item stays here until Clear.
    std::deque<CGraphPoint> m_PointStore;
    std::deque<CGraphCol> m_ColumnStore;
    DWORD m_dwType;
    int m_bShowAllLabels;
    CString m_LeftHeader;
    CString m_RightHeader;
    int m_nHeaderHeight;
    COLORREF m_crHeaderText;
    HFONT m_hHeaderFont;   // owned, or null
    HBRUSH m_hHeaderBrush; // owned, or null
    HPEN m_hHeaderPen;     // owned, or null
    COLORREF m_crText;
    HFONT m_hFont;
    HBRUSH m_hPlotBrush;
    HPEN m_hSeriesPen;
    HPEN m_hAxesPen;
    HBRUSH m_hFrameBrush;
    HPEN m_hGuidePen;
    CRect m_rcFrame;
    CRect m_rcPlot;
    double m_dMaxX;
    double m_dMaxY;
    int m_nIndentLeft;
    int m_nIndentBottom;
    int m_nIndentTop;
    int m_nIndentRight;
    int m_nSizePoint;       // a dot's half-size and a column's width
    int m_nSizeActivePoint; // the active dot's half-size

private:
    void DrawHeader(HDC dc);
};

} // namespace TK
