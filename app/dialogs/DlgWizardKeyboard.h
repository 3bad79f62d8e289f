// The wizard's keyboard page: the keyboard pictures of the program folder,
// the chosen one drawn by a live keyboard view in the user's skin.
#pragma once

#include "app/dialogs/DlgWizardChild.h"

#include <memory>
#include <string>
#include <vector>

namespace TK {
class CKeyboard;
}

class CDlgWizardKeyboard : public CDlgWizardChild {
public:
    enum { IDD = 4144, ID_VIEW = 3001, ID_TREE = 4015, ID_LABEL = 4039 };
    // The view's place on the page, in pixels.
    enum { VIEW_LEFT = 7, VIEW_TOP = 7, VIEW_RIGHT = 405, VIEW_BOTTOM = 170 };

    CDlgWizardKeyboard(CDlgWizard* wizard, CTastiroDoc* doc);
    ~CDlgWizardKeyboard() override;

    // 0 when the view cannot be made (the page stays, without it).
    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    INT_PTR OnNotify(WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnSize(UINT type, int width, int height) override;
    void OnDestroy() override;

    TK::CKeyboard* GetpView() const { return m_pView.get(); }
    // The keyboard names, in the tree's order.
    const std::vector<std::wstring>& GetNames() const { return m_Names; }

private:
    // The options' keyboard into the view ("Type #1" when it cannot be
    // read, which then becomes the options' keyboard).
    void LoadKeyboard();
    void FillTree();

    std::unique_ptr<TK::CKeyboard> m_pView;
    std::vector<std::wstring> m_Names;
};
