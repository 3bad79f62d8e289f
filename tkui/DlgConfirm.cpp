/*
 * Fills the confirmation box: the icon is set once at initialisation, the two texts each time it
 * is shown.
 */
#include "tkui/DlgConfirm.h"

namespace TK {

CDlgConfirm::CDlgConfirm(HWND parent, const wchar_t* caption, const wchar_t* text)
    : CDialogColor(IDD, parent, RGB(253, 253, 255)), m_pCaption(caption), m_pText(text)
{
}

CDlgConfirm::~CDlgConfirm() {}

INT_PTR CDlgConfirm::OnInitDialog()
{
    // A shared system icon, so it is not destroyed here.
    HICON icon = LoadIconW(nullptr, IDI_QUESTION);
    SendDlgItemMessageW(m_hWnd, ID_ICON, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    return 1;
}

void CDlgConfirm::OnTranslate()
{
    ::SetWindowTextW(m_hWnd, m_pCaption ? m_pCaption : L"");
    SetDlgItemTextW(m_hWnd, ID_TEXT, m_pText ? m_pText : L"");
}

} // namespace TK
