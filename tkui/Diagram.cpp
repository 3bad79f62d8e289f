/*
 * Paints the current chart, going through a memory bitmap when the target is made of pixels. Draw
 * gets the bitmap from FitBuffer, which keeps it between paints; FreeBuffer gives it up. If none
 * can be made, the chart is drawn straight to the DC.
 */
#include "tkui/Diagram.h"

#include "tkbase/Rect.h"
#include "tkui/GdiTools.h"
#include "tkui/GraphList.h"

namespace TK {

CDiagram::CDiagram()
    : m_pGraph(nullptr), m_hBufferDC(nullptr), m_hBuffer(nullptr), m_hOldBitmap(nullptr)
{
}

CDiagram::~CDiagram()
{
    FreeBuffer();
}

int CDiagram::Create(HINSTANCE instance, HWND parent, DWORD style, RECT& rect, DWORD id)
{
    const int made = CWnd::Create(0, L"STATIC", nullptr, style | WS_CHILD, rect.left, rect.top,
                                  rect.right, rect.bottom, parent, ControlId(id), instance,
                                  nullptr);
    if (made)
        CSkin::ShowWindow(SW_HIDE);
    return made;
}

void CDiagram::Draw(HDC dc)
{
    if (!m_pGraph)
        return;
    // A whole history is thousands of small shapes: they are drawn off the
    // screen, over a copy of what the window shows, and shown in one copy.
    // A metafile gets the shapes themselves.
    const CRect& frame = m_pGraph->GetFrame();
    const int w = frame.Width(), h = frame.Height();
    const DWORD kind = GetObjectType(dc);
    const bool pixels = kind == OBJ_DC || kind == OBJ_MEMDC;
    // The buffer uses the chart's own coordinates, so it must reach the frame's right and bottom:
    // a frame from x 20 to 320 needs 320 columns, not 300.
    if (!pixels || w <= 0 || h <= 0 || !FitBuffer(dc, frame.right, frame.bottom)) {
        m_pGraph->Draw(dc);
        return;
    }
    BitBlt(m_hBufferDC, frame.left, frame.top, w, h, dc, frame.left, frame.top, SRCCOPY);
    m_pGraph->Draw(m_hBufferDC);
    BitBlt(dc, frame.left, frame.top, w, h, m_hBufferDC, frame.left, frame.top, SRCCOPY);
}

bool CDiagram::FitBuffer(HDC dc, int width, int height)
{
    if (m_hBufferDC && m_BufferSize.cx >= width && m_BufferSize.cy >= height)
        return true;
    FreeBuffer();
    m_hBufferDC = CreateCompatibleDC(dc);
    // Made from dc: a new memory DC holds a monochrome bitmap, and one compatible with it would be
    // monochrome too.
    m_hBuffer = m_hBufferDC ? CreateCompatibleBitmap(dc, width, height) : nullptr;
    if (!m_hBuffer) {
        FreeBuffer();
        return false;
    }
    m_hOldBitmap = SelectObject(m_hBufferDC, m_hBuffer);
    m_BufferSize = CSize(width, height);
    return true;
}

void CDiagram::FreeBuffer()
{
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    if (m_hBufferDC && m_hOldBitmap)
        SelectObject(m_hBufferDC, m_hOldBitmap);
    if (m_hBuffer)
        DeleteObject(m_hBuffer);
    if (m_hBufferDC)
        DeleteDC(m_hBufferDC);
    m_hBufferDC = nullptr;
    m_hBuffer = nullptr;
    m_hOldBitmap = nullptr;
    m_BufferSize = CSize();
}

} // namespace TK
