// A skinned child window that shows a skin's plain, picture and button
// elements over its parent, without a background of its own.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/SkinWnd.h"

class CPreviewWnd : public TK::CSkinWnd {
public:
    CPreviewWnd();
    ~CPreviewWnd() override;

    // The window class of previews, registered once per module.
    static const wchar_t* ClassName(HINSTANCE instance);

    // The stock null brush: the elements show over the parent.
    LRESULT OnCtlColorStatic(HDC dc, HWND control) override;
    LRESULT OnCtlColorBtn(HDC dc, HWND control) override;
    // Done, without drawing.
    int OnEraseBkgnd(HDC dc) override;
    // The loaded skin is emptied.
    void ClearSkin() { Clear(); }
};
