// A dialog painted in one background colour: every control-colour handler
// gives the dialog's solid brush.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Dialog.h"
#include "tkui/Export.h"

namespace TK {

class TKUI_API CDialogColor : public CDialog {
public:
    CDialogColor(unsigned short templateId, HWND parent, COLORREF colour);
    ~CDialogColor() override;

    INT_PTR OnCtlColorDlg(HDC dc, HWND dialog) override;
    INT_PTR OnCtlColorStatic(HDC dc, HWND control) override;
    INT_PTR OnCtlColorBtn(HDC dc, HWND control) override;
    INT_PTR OnCtlColorEdit(HDC dc, HWND control) override;

protected:
    HBRUSH m_hBrush; // owned
};

} // namespace TK
