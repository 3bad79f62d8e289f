#include "tkui/DialogColor.h"

namespace TK {

CDialogColor::CDialogColor(unsigned short templateId, HWND parent, COLORREF colour)
    : CDialog(templateId, parent), m_hBrush(CreateSolidBrush(colour))
{
}

CDialogColor::~CDialogColor()
{
    if (m_hBrush)
        DeleteObject(m_hBrush);
}

// The text colours and background mode of the DC are left as they are.
INT_PTR CDialogColor::OnCtlColorDlg(HDC, HWND) { return reinterpret_cast<INT_PTR>(m_hBrush); }
INT_PTR CDialogColor::OnCtlColorStatic(HDC, HWND) { return reinterpret_cast<INT_PTR>(m_hBrush); }
INT_PTR CDialogColor::OnCtlColorBtn(HDC, HWND) { return reinterpret_cast<INT_PTR>(m_hBrush); }
INT_PTR CDialogColor::OnCtlColorEdit(HDC, HWND) { return reinterpret_cast<INT_PTR>(m_hBrush); }

} // namespace TK
