// The skins page: the skin files of the program folder in a tree beside a
// live preview of the chosen one (control 3002).
#pragma once

#include "app/dialogs/DlgOptionChild.h"

#include <memory>

class CPreviewWnd;

class CDlgOptSkin : public CDlgOptionChild {
public:
    enum { IDD = 4123, ID_TREE = 4008, ID_PREVIEW = 3002 };

    CDlgOptSkin(CDlgOption* frame, COptions* options);
    ~CDlgOptSkin() override;

    void OnTranslate() override;
    void Fill() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    INT_PTR OnNotify(WPARAM wParam, LPARAM lParam) override;

    CPreviewWnd* GetpPreview() const { return m_pPreview.get(); }

private:
    // The tree of the skin files, the copy's skin selected.
    void FillTree();
    // The preview shows skin `name`; 0 when it cannot be loaded.
    int ShowPreview(const wchar_t* name);

    std::unique_ptr<CPreviewWnd> m_pPreview;
    int m_bFilling; // selection notices while the tree is filled are not choices
};
