/*
 * Paints a tab's current picture in three slices, each stretched to the tab's height.
 */
#include "tkui/Tab.h"

namespace TK {

CTab::CTab() {}

CTab::~CTab() {}

void CTab::DrawBitmap(HDC dc, CRect, DWORD picture)
{
    if (picture == PICTURE_FOCUS || !m_hWnd)
        return;
    RECT client = {};
    GetClientRect(&client);
    const CSize size = m_Dib.GetSize();
    const int f = size.cx / static_cast<int>(PICTURE_COUNT); // one picture's width
    const int w = client.right, h = client.bottom;
    const int s = f * static_cast<int>(picture);
    if (f / 3 <= 0)
        return;
    // With f = 60, picture 2 and w = 129, the slices start at 120, 140 and 160 and are drawn 20,
    // 89 and 20 wide.
    m_Dib.Draw(dc, 0, 0, f / 3, h, s, 0, f / 3, size.cy, SRCCOPY);
    if (w - 2 * f / 3 > 0)
        m_Dib.Draw(dc, f / 3, 0, w - 2 * f / 3, h, s + f / 3, 0, f / 3, size.cy, SRCCOPY);
    m_Dib.Draw(dc, w - f / 3, 0, f / 3, h, s + 2 * f / 3, 0, f / 3, size.cy, SRCCOPY);
}

} // namespace TK
