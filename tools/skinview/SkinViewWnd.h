// The skin viewer's window: a skinned window that shows any skin, with the
// pictures of the elements that have no window of their own (the toolkit
// never draws those) and, on request, each element's outline and number.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/SkinWnd.h"

class CSkinViewWnd : public TK::CSkinWnd {
public:
    static const wchar_t* ClassName();

    TK::CSkin* NewSkin(int id, DWORD elementClass) override;
    void Draw(HDC dc) override;
    int OnEraseBkgnd(HDC dc) override;
    int OnGetMinMaxInfo(MINMAXINFO* info) override;
    // Esc closes, F2 shows the outlines, F5 reads the skin again.
    void OnKeyDown(UINT vk, UINT repeat, UINT flags) override;
    void OnDestroy() override;

private:
    void DrawOutlines(HDC dc);

    bool m_bOutlines = false;
};
