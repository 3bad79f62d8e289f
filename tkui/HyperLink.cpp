/*
 * Opens the link's target on a left button press; a failed open leaves the colour unchanged.
 */
#include "tkui/HyperLink.h"

#include "tkbase/ShellExec.h"

namespace TK {

CHyperLink::CHyperLink() {}

CHyperLink::~CHyperLink() {}

void CHyperLink::OnLButtonDown(UINT, int, int)
{
    if (!ShellExec(m_Target.GetW()))
        return;
    m_crText = VISITED;
    Invalidate(FALSE);
}

} // namespace TK
