// A link that opens its target (a web address or a document) with the
// shell (TK::ShellExec) when clicked, and then shows the visited colour.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"
#include "tkui/Link.h"

namespace TK {

class TKUI_API CHyperLink : public CLink {
public:
    enum : COLORREF { VISITED = 0x800080 };

    CHyperLink();
    ~CHyperLink() override;

    // Opens the target; when it was opened the link turns VISITED.
    void OnLButtonDown(UINT flags, int x, int y) override;
};

} // namespace TK
