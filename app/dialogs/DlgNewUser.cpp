/*
 * Edits a user header held in m_Header, which is the dialog's working state. OnInitDialog copies
 * the header into the controls, and from then on OnCommand writes each change of the three edit
 * boxes back at once, while OnBrowse does the same for the picture. Ok therefore only has to check
 * the nick. Cancelling does not undo the edits in the header, so a caller must look at DoModal's
 * result before using it.
 */
#include "app/dialogs/DlgNewUser.h"

#include "app/core/HelpFile.h"
#include "app/dialogs/DialogCommon.h"
#include "app/dialogs/DlgUserTools.h"

#include "tkbase/ShellExec.h"
#include "tkbase/WebReport.h"
#include "tkui/CommonDlg.h"
#include "tkui/DialogTools.h"
#include "tkui/DlgConfirm.h"

#include <shlwapi.h>

#include <string>

namespace {

const int PICTURE_SIZE = 32;

} // namespace

CDlgNewUser::CDlgNewUser(HWND owner, int mode, const TK::CIniTable* lang)
    : CDialogColor(IDD, owner, DIALOG_COLOUR), m_nMode(mode),
      m_pLang(lang ? lang : FindLangTable(owner)), m_hPicture(nullptr)
{
    // In the other mode the header is left alone, for the caller to fill before DoModal.
    if (m_nMode == MODE_NEW) {
        m_Header.SetNick(L"");
        m_Header.SetFullName(L"");
        m_Header.SetDescription(L"");
        m_Header.SetPicture(DefaultPicture().c_str());
    }
}

CDlgNewUser::~CDlgNewUser()
{
    if (m_hPicture)
        DestroyIcon(m_hPicture);
}

INT_PTR CDlgNewUser::DoModal()
{
    return CDialog::DoModal(GetModuleHandleW(nullptr));
}

INT_PTR CDlgNewUser::OnInitDialog()
{
    // Copies: the edit boxes report each text back into the header.
    const std::wstring nick = m_Header.GetNick();
    const std::wstring fullName = m_Header.GetFullName();
    const std::wstring description = m_Header.GetDescription();
    SetDlgItemTextW(m_hWnd, ID_NICK, nick.c_str());
    SetDlgItemTextW(m_hWnd, ID_FULL_NAME, fullName.c_str());
    SetDlgItemTextW(m_hWnd, ID_DESCRIPTION, description.c_str());
    SetDlgItemTextW(m_hWnd, ID_PICTURE_PATH, m_Header.GetPicture());
    ShowPicture(m_Header.GetPicture());
    return 1;
}

void CDlgNewUser::OnTranslate()
{
    // Each entry pairs a control with the key of its text; the loop below translates them all. The
    // title is set apart because it depends on the mode.
    static const struct {
        int id;
        const char* key;
    } texts[] = {
        {ID_GROUP, "UserProperties"},   {ID_NICK_LABEL, "Nick"},
        {ID_FULL_NAME_LABEL, "FullName"}, {ID_DESCRIPTION_LABEL, "Description"},
        {ID_PICTURE_LABEL, "Picture"},  {ID_OK, "Ok"},
        {ID_CANCEL, "Cancel"},          {ID_HELP, "CallHelp"},
        {ID_FROM_WEB, "AddFromWeb"},
    };
    SetWindowTextW(LangText(m_pLang, m_nMode == MODE_NEW ? "NewUser" : "Properties").c_str());
    for (const auto& text : texts)
        SetItemText(m_hWnd, text.id, LangText(m_pLang, text.key));
}

INT_PTR CDlgNewUser::OnCommand(UINT code, UINT id, HWND control)
{
    // EN_UPDATE comes before the edit box redraws, on typing and on SetDlgItemTextW alike. It is
    // tested ahead of the ids, so an update from any other edit box is swallowed without touching
    // the header.
    if (code == EN_UPDATE) {
        TK::CString text;
        TK::GetEditText(m_hWnd, static_cast<int>(id), text);
        if (id == ID_NICK)
            m_Header.SetNick(text.GetW());
        else if (id == ID_FULL_NAME)
            m_Header.SetFullName(text.GetW());
        else if (id == ID_DESCRIPTION)
            m_Header.SetDescription(text.GetW());
        return 1;
    }
    if (id == ID_BROWSE) {
        OnBrowse();
        return 1;
    }
    if (id == ID_FROM_WEB) {
        OnFromWeb();
        return 1;
    }
    return CDialogColor::OnCommand(code, id, control);
}

BOOL CDlgNewUser::Ok()
{
    // Returning without the base class's Ok is what keeps the dialog open; CheckNickOrTell has the
    // window so that it can tell the user.
    if (!CheckNickOrTell(m_hWnd, m_Header))
        return TRUE;
    return CDialogColor::Ok();
}

INT_PTR CDlgNewUser::OnHelp()
{
    ShowHelpPage(L"manual-dialog-user-properties.html");
    return 1;
}

void CDlgNewUser::OnDestroy()
{
    // Takes the icon away from the control while the window still exists; the icon itself is
    // destroyed later, in the destructor.
    SendDlgItemMessageW(m_hWnd, ID_PICTURE, STM_SETICON, 0, 0);
    CDialogColor::OnDestroy();
}

void CDlgNewUser::ShowPicture(const wchar_t* path)
{
    HICON icon = LoadIconFile(path, PICTURE_SIZE);
    // The control gets the new icon before the old one is destroyed, so it never holds a dead
    // handle. A null icon clears the picture.
    SendDlgItemMessageW(m_hWnd, ID_PICTURE, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    if (m_hPicture)
        DestroyIcon(m_hPicture);
    m_hPicture = icon;
}

void CDlgNewUser::OnBrowse()
{
    // The Open dialog starts in the present picture's folder.
    wchar_t folder[MAX_PATH] = {};
    // Works on a copy because PathRemoveFileSpecW cuts the string in place: C:\Pics\a.ico becomes
    // C:\Pics.
    lstrcpynW(folder, m_Header.GetPicture(), MAX_PATH);
    PathRemoveFileSpecW(folder);
    wchar_t chosen[MAX_PATH] = {};
    // A cancelled dialog, or the present picture chosen again in whatever letter case, changes
    // nothing.
    if (!TK::FileBrowseDlg(m_hWnd, folder, chosen, L"Icon") ||
        _wcsicmp(chosen, m_Header.GetPicture()) == 0)
        return;
    // Only a file that exists becomes the picture.
    const DWORD attributes = GetFileAttributesW(chosen);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        const std::wstring text = std::wstring(L"Bad Path Name: ") + chosen;
        TK::CDlgConfirm confirm(m_hWnd, L"Bad Path Name.", text.c_str());
        confirm.DoModal(nullptr);
        return;
    }
    // Header, path text and icon change together. The header is set directly because OnCommand
    // does not take the picture path from its control.
    m_Header.SetPicture(chosen);
    SetDlgItemTextW(m_hWnd, ID_PICTURE_PATH, chosen);
    ShowPicture(chosen);
}

void CDlgNewUser::OnFromWeb()
{
    HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    // Only opens the page; a picture saved from there still has to be chosen through OnBrowse.
    TK::ShellExec(TK::GetWebPage(L"/avatars/set-1.html").c_str());
    SetCursor(previous);
}
