// The wizard's typing-view page: a live typing view with the animated
// scene and a sample text, and the switch of the animation.
#pragma once

#include "app/dialogs/DlgWizardChild.h"

#include <memory>
#include <vector>

namespace TK {
class CBaseInput;
}

class CDlgWizardView : public CDlgWizardChild {
public:
    enum { IDD = 4146, ID_VIEW = 3000, ID_ANIMATION = 4013, ID_GROUP = 4108 };
    // The view's place on the page, in pixels.
    enum { VIEW_LEFT = 15, VIEW_TOP = 15, VIEW_RIGHT = 395, VIEW_BOTTOM = 185 };

    CDlgWizardView(CDlgWizard* wizard, CTastiroDoc* doc);
    ~CDlgWizardView() override;

    // 0 when the view cannot be made (the page stays, without it).
    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    INT_PTR OnSize(UINT type, int width, int height) override;
    void OnDestroy() override;

    TK::CBaseInput* GetpView() const { return m_pView.get(); }

private:
    std::unique_ptr<TK::CBaseInput> m_pView;
    std::vector<short> m_Marks; // the view's error marks, one per character
};
