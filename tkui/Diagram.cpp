#include "tkui/Diagram.h"

#include "tkui/GdiTools.h"
#include "tkui/GraphList.h"

namespace TK {

CDiagram::CDiagram() : m_pGraph(nullptr) {}

CDiagram::~CDiagram() {}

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
    if (m_pGraph)
        m_pGraph->Draw(dc);
}

} // namespace TK
