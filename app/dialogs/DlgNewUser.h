// The user dialog: edits one user header (nick, full name, description,
// picture), either for a new user or as the properties of an existing one.
// It writes no file: the caller passes the edited header to CreateUser or
// ChangeUser.
#pragma once

#include "app/core/HeaderDoc.h"

#include "tkbase/Platform.h"
#include "tkui/DialogColor.h"

namespace TK {
class CIniTable;
}

class CDlgNewUser : public TK::CDialogColor {
public:
    enum { IDD = 4127, MODE_NEW = 1, MODE_PROPERTIES = 2 };
    enum {
        ID_GROUP = 4038,
        ID_NICK = 4032,
        ID_NICK_LABEL = 4033,
        ID_FULL_NAME_LABEL = 4034,
        ID_FULL_NAME = 4035,
        ID_DESCRIPTION_LABEL = 4036,
        ID_DESCRIPTION = 4037,
        ID_PICTURE_LABEL = 4045,
        ID_PICTURE_PATH = 4140,
        ID_BROWSE = 4064,
        ID_PICTURE = 4044,
        ID_FROM_WEB = 4010,
    };

    // `owner` is the users page; `mode` MODE_NEW starts with empty texts and
    // the default picture, any other value edits the header the caller puts
    // into GetHeader() before DoModal. The language table is not owned;
    // without one, the texts come from the main window that `owner` belongs
    // to.
    CDlgNewUser(HWND owner, int mode, const TK::CIniTable* lang = nullptr);
    ~CDlgNewUser() override;

    // The modal dialog from the program's resources: 1 Ok, 2 Cancel.
    INT_PTR DoModal();
    // The edited header: set it before DoModal (properties), read it after.
    CHeaderDoc& GetHeader() { return m_Header; }
    int GetMode() const { return m_nMode; }

    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    INT_PTR OnHelp() override;
    void OnDestroy() override;
    // Ok refuses a nick that cannot name the user's files (the empty one
    // with "User Nick is Empty") in a message box and keeps the dialog open.
    BOOL Ok() override;

private:
    // The picture of `path` into control 4044, the old one destroyed.
    void ShowPicture(const wchar_t* path);
    void OnBrowse();
    void OnFromWeb();

    int m_nMode;
    const TK::CIniTable* m_pLang; // not owned
    CHeaderDoc m_Header;
    HICON m_hPicture; // owned; none at first
};
