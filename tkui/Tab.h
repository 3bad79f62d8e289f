// A tab of a tab strip: a check-type picture button whose pictures are
// stretched to the tab's size in three slices, so that one narrow picture
// serves tabs of any width. It has no focus picture.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/Rect.h"
#include "tkui/Button.h"
#include "tkui/Export.h"

namespace TK {

class TKUI_API CTab : public CButton {
public:
    CTab();
    ~CTab() override;

    // The left and right thirds of the picture keep their width; the
    // middle third stretches over the rest. Picture 0 draws nothing.
    void DrawBitmap(HDC dc, CRect r, DWORD picture) override;
};

} // namespace TK
