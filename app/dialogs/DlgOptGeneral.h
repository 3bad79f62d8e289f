// The general page: the typing view's animation, colours, letter zone and
// font, with a live preview typing view (control 3000) that follows every
// change.
#pragma once

#include "app/dialogs/DlgOptionChild.h"

#include <string>
#include <vector>

namespace TK {
class CBaseInput;
}

class CDlgOptGeneral : public CDlgOptionChild {
public:
    enum { IDD = 4122, ID_PREVIEW = 3000 };

    CDlgOptGeneral(CDlgOption* frame, COptions* options);
    ~CDlgOptGeneral() override;

    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    void Fill() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    INT_PTR MessageLoop(UINT msg, WPARAM wParam, LPARAM lParam) override;

    TK::CBaseInput* GetpPreview() const { return m_pPreview; }

private:
    // The preview with the copy's animation, colours, zone and font.
    void UpdatePreview(int newFont);
    // The colour controls are shown only while the animation is off.
    void ShowColours();
    COLORREF* Colour(UINT id) const;
    void ChooseColour(UINT id);
    void DrawColourButton(const DRAWITEMSTRUCT* item);

    TK::CBaseInput* m_pPreview; // owned
    std::string m_Text;         // the preview's lesson text
    std::vector<short> m_Marks; // the preview's error marks
};
