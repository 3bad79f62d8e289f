// The confirmation box of the toolkit: a question icon, a caption and a
// text, OK and Cancel; from template 15000 of tkui's resources.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/DialogColor.h"
#include "tkui/Export.h"

namespace TK {

class TKUI_API CDlgConfirm : public CDialogColor {
public:
    enum { IDD = 15000, ID_TEXT = 15001, ID_ICON = 15002 };

    // The texts are the caller's and must outlive the dialog. Run with
    // DoModal and a handle other than the program's; IDOK or IDCANCEL.
    CDlgConfirm(HWND parent, const wchar_t* caption, const wchar_t* text);
    ~CDlgConfirm() override;

    INT_PTR OnInitDialog() override;
    void OnTranslate() override;

protected:
    const wchar_t* m_pCaption; // not owned
    const wchar_t* m_pText;    // not owned
};

} // namespace TK
