/*
 * Carries the nick, full name and description between three edit boxes and the document's header.
 * OnInitDialog fills the boxes from the header; after that each update of a box writes its text
 * back, so there is no separate saving step. Ok only checks the nick.
 */
#include "app/dialogs/DlgWizardUser.h"

#include "app/core/TastiroDoc.h"
#include "app/dialogs/DlgUserTools.h"

#include "tkui/DialogTools.h"

#include <string>

CDlgWizardUser::CDlgWizardUser(CDlgWizard* wizard, CTastiroDoc* doc)
    : CDlgWizardChild(IDD, wizard, doc)
{
}

CDlgWizardUser::~CDlgWizardUser() {}

INT_PTR CDlgWizardUser::OnInitDialog()
{
    // Copies: each edit box reports its text back into the header.
    const CHeaderDoc* header = m_pDoc->GetHeader();
    const std::wstring nick = header->GetNick();
    const std::wstring fullName = header->GetFullName();
    const std::wstring description = header->GetDescription();
    SetDlgItemTextW(m_hWnd, ID_NICK, nick.c_str());
    SetDlgItemTextW(m_hWnd, ID_FULL_NAME, fullName.c_str());
    SetDlgItemTextW(m_hWnd, ID_DESCRIPTION, description.c_str());
    return 1;
}

void CDlgWizardUser::OnTranslate()
{
    SetText(ID_GROUP, "UserProperties");
    SetText(ID_NICK_LABEL, "Nick");
    SetText(ID_FULL_NAME_LABEL, "FullName");
    SetText(ID_DESCRIPTION_LABEL, "Description");
}

INT_PTR CDlgWizardUser::OnCommand(UINT code, UINT id, HWND control)
{
    if (code != EN_UPDATE)
        return CDlgWizardChild::OnCommand(code, id, control);
    TK::CString text;
    TK::GetEditText(m_hWnd, static_cast<int>(id), text);
    CHeaderDoc* header = m_pDoc->GetHeader();
    // Only the field of the reporting box is written; the other two keep their text.
    if (id == ID_NICK)
        header->SetNick(text.GetW());
    else if (id == ID_FULL_NAME)
        header->SetFullName(text.GetW());
    else if (id == ID_DESCRIPTION)
        header->SetDescription(text.GetW());
    return 1;
}

BOOL CDlgWizardUser::Ok()
{
    // The nick is taken from the header, not from the edit box, and so relies on OnCommand having
    // stored it.
    return CheckNickOrTell(m_hWnd, *m_pDoc->GetHeader()) ? TRUE : FALSE;
}
