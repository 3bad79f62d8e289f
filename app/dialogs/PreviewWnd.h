// A skinned window that shows a skin (the skin page's preview) over
// whatever lies behind it: it paints no background of its own.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/SkinWnd.h"

class CPreviewWnd : public TK::CSkinWnd {
public:
    CPreviewWnd();
    ~CPreviewWnd() override;

    // The stock null brush, fetched once.
    LRESULT OnCtlColorStatic(HDC dc, HWND control) override;
    LRESULT OnCtlColorBtn(HDC dc, HWND control) override;
    LRESULT OnCtlColorEdit(HDC dc, HWND control) override;
    // Reports the background erased, drawing nothing.
    int OnEraseBkgnd(HDC dc) override;
    // Empties the loaded skin.
    void ClearSkin();

private:
    HBRUSH m_hNullBrush; // a stock object: never deleted
};
