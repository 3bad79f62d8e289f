/*
 * Joins a table window to the chart that holds its cells. The constructor gives the window the
 * chart's address, so window and chart share one set of rows, and most calls simply go to one or
 * the other. The scroll bar flag is read only in Create and has to be set before it.
 */
#include "tktutor/views/Score.h"

#include "tkbase/TextCopy.h"

namespace TK {

namespace {

const COLORREF kGrey = RGB(210, 210, 210);

// A positive height asks for a font by cell height, not by character height.
LOGFONTW Comic(int height, int weight)
{
    LOGFONTW font = {};
    font.lfHeight = height;
    font.lfWeight = weight;
    CopyText(font.lfFaceName, LF_FACESIZE, L"Comic Sans MS");
    return font;
}

} // namespace

CScore::CScore() : m_bScroll(1)
{
    m_Table.SetpTableChart(&m_Chart);
}

CScore::~CScore() {}

int CScore::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD)
{
    const int made = m_Table.Create(instance, parent, style, rect, ID_TABLE);
    if (m_bScroll && m_Table.GetHandle())
        m_Table.CreateScrool(WS_CHILD | WS_VISIBLE | WS_TABSTOP | SBS_VERT, ID_SCROLL);
    return made;
}

void CScore::Draw(HDC dc)
{
    m_Chart.Draw(dc);
}

// Colours 0 to 3 style the rows and 4 to 7 the header; any other number of colours leaves the
// present style untouched.
void CScore::SetFormat(const CListRGBA& colours)
{
    if (colours.size() != FORMAT_COLOURS)
        return;
    COLORREF c[FORMAT_COLOURS];
    for (size_t i = 0; i < FORMAT_COLOURS; ++i)
        c[i] = colours[i].GetCOLORREF();
    LOGFONTW rows = Comic(17, 400);
    m_Chart.SetStyle(CTableChart::STYLE_ROW, c[0], c[1], c[2], c[3], kGrey, 0, &rows, 15, 0);
    LOGFONTW header = Comic(20, 700);
    // Header cells draw no line under them (flag 8).
    m_Chart.SetStyle(CTableChart::STYLE_HEADER, c[4], c[5], c[6], c[7], kGrey, 1, &header, 0, 8);
    m_Chart.SetHeightHead(25);
    m_Chart.SetHeightRow(20);
}

void CScore::Move(const RECT& rect)
{
    m_Table.MoveWindow(&rect, FALSE);
}

void CScore::Show(int command)
{
    m_Table.ShowWindow(command);
}

void CScore::RemoveAllRow()
{
    m_Chart.RemoveAllRow();
}

} // namespace TK
