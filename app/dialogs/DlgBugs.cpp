/*
 * Collects an optional name and address, a message and a description of the computer, and hands
 * them to SendFeedBack with the program version. OnInitDialog gathers the description once into
 * m_SysInfo; the check box then only switches m_bInclude and what the form shows. Send reads the
 * text fields at the moment it is called, and MakeBody joins message and description within
 * BODY_SIZE.
 */
#include "app/dialogs/DlgBugs.h"

#include "app/core/AppPaths.h"
#include "app/core/HelpFile.h"
#include "app/dialogs/DialogCommon.h"
#include "app/res/Resource.h"

#include "tkbase/String.h"
#include "tkbase/SysInfo.h"
#include "tkbase/WebReport.h"
#include "tkui/DialogTools.h"

#include <vector>

CDlgBugs::CDlgBugs(HWND owner, const TK::CIniTable* lang)
    : CDialogColor(IDD_BUGS, owner, DIALOG_COLOUR), m_pLang(lang), m_bInclude(1)
{
}

CDlgBugs::~CDlgBugs() {}

INT_PTR CDlgBugs::DoModal()
{
    CDialog::DoModal(GetModuleHandleW(nullptr));
    return 0;
}

std::wstring CDlgBugs::Text(const char* key) const
{
    return LangText(m_pLang, key);
}

INT_PTR CDlgBugs::OnInitDialog()
{
    // CheckDlgButton sends no click notification, so m_bInclude is set by hand to agree with the
    // box.
    CheckDlgButton(m_hWnd, IDC_BUGS_INCLUDE, BST_CHECKED);
    m_bInclude = 1;
    wchar_t info[TK::SYS_INFO_SIZE] = {};
    TK::GetSysInfo(info);
    m_SysInfo = info;
    SetDlgItemTextW(m_hWnd, IDC_BUGS_SYSINFO, m_SysInfo.c_str());
    return 1;
}

void CDlgBugs::OnTranslate()
{
    SetWindowTextW(Text("FeedBack").c_str());
    SetItemText(m_hWnd, IDC_BUGS_NAME_LABEL, Text("Name") + L": " + Text("NotRequire"));
    SetItemText(m_hWnd, IDC_MAIL_LABEL, Text("E-Mail") + L" " + Text("NotRequire"));
    SetItemText(m_hWnd, IDC_BUGS_MESSAGE_LABEL, Text("Message"));
    SetItemText(m_hWnd, IDC_BUGS_INCLUDE, Text("IncludeSysInfo"));
    SetItemText(m_hWnd, IDC_BUGS_SEND, Text("Send"));
    SetItemText(m_hWnd, IDCANCEL, Text("Cancel"));
    SetItemText(m_hWnd, ID_HELP, Text("CallHelp"));
}

INT_PTR CDlgBugs::OnCommand(UINT code, UINT id, HWND control)
{
    switch (id) {
    case IDC_BUGS_INCLUDE:
        m_bInclude = IsDlgButtonChecked(m_hWnd, IDC_BUGS_INCLUDE) == BST_CHECKED;
        // m_SysInfo keeps the text while the field is blank, so ticking the box again brings it
        // back without another query.
        SetDlgItemTextW(m_hWnd, IDC_BUGS_SYSINFO, m_bInclude ? m_SysInfo.c_str() : L"");
        return 1;
    case IDC_BUGS_SEND:
        Send();
        return 1;
    case IDOK:
        // Enter outside the message box: the default button's.
        Send();
        return 1;
    case IDCANCEL:
        EndDialog(m_hWnd, 0);
        return 1;
    default:
        return CDialogColor::OnCommand(code, id, control);
    }
}

std::wstring CDlgBugs::MakeBody(const std::wstring& message, const std::wstring& sysInfo,
                                bool include)
{
    // With a description of 1000 characters the tail takes 1002, the message may keep 4047 - 1002
    // - 2 = 3043, and the whole comes to exactly 4047.
    std::wstring tail;
    if (include)
        tail = L" \n" + sysInfo;
    std::wstring body;
    if (!message.empty()) {
        // The message gives way first: the description stays whole.
        const size_t room = tail.size() + 2 < BODY_SIZE ? BODY_SIZE - tail.size() - 2 : 0;
        body = message.substr(0, room) + L" \n";
    }
    body += tail;
    // Cuts something only when the description alone is so long that no room was left for the
    // message.
    return body.substr(0, BODY_SIZE);
}

void CDlgBugs::Send()
{
    TK::CString name, mail;
    TK::GetEditText(m_hWnd, IDC_BUGS_NAME, name);
    TK::GetEditText(m_hWnd, IDC_BUGS_MAIL, mail);
    // GetDlgItemTextW stores at most 8191 characters and a terminator; the zeros make an empty
    // field an empty string.
    std::vector<wchar_t> message(MESSAGE_SIZE, 0);
    GetDlgItemTextW(m_hWnd, IDC_BUGS_MESSAGE, message.data(), MESSAGE_SIZE);
    const std::wstring body = MakeBody(message.data(), m_SysInfo, m_bInclude != 0);
    wchar_t version[TK::VERSION_TEXT_SIZE] = {};
    GetAppVersion(version);
    HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    TK::SendFeedBack(TK::GetWebPage(TK::WEB_PAGE_CONTACTS).c_str(), body.c_str(), version,
                     name.GetW(), mail.GetW());
    SetCursor(previous);
}

INT_PTR CDlgBugs::OnHelp()
{
    ShowHelpPage(L"manual-dialog-feedback.html");
    return 1;
}
