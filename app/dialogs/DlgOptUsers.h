// The users page: the users of the user-data folder with their pictures;
// adding, editing, activating and removing users, the choice of a user at
// start-up and the place of the user-data folder. Everything here takes
// effect at once, through the application's user operations.
#pragma once

#include "app/core/HeaderDoc.h"
#include "app/dialogs/DlgOptionChild.h"

#include <commctrl.h>

#include <string>

namespace TK {
class CIniTable;
}

class CDlgOptUsers : public CDlgOptionChild {
public:
    enum {
        IDD = 4125,
        ID_LIST = 4026,
        ID_LABEL = 4041,
        ID_PICTURE = 4044,
        ID_ADD = 4027,
        ID_REMOVE = 4028,
        ID_ACTIVATE = 4029,
        ID_SHOW_SELECT = 4030,
        ID_PROPERTIES = 4031,
        ID_PATH = 4062,
        ID_PATH_LABEL = 4063,
        ID_BROWSE = 4064,
        ID_DEFAULT_PATH = 4065,
    };

    // The user dialog: edits `header`, a new user (`newUser` 1) or the
    // properties of one, with the texts of `lang`; 1 after Ok.
    typedef int (*UserDialog)(HWND owner, const TK::CIniTable* lang, CHeaderDoc& header,
                              int newUser);
    // Replaces the user dialog (tests answer it); null restores the
    // program's. Returns the one in place.
    static UserDialog SetUserDialog(UserDialog dialog);

    CDlgOptUsers(CDlgOption* frame, COptions* options);
    ~CDlgOptUsers() override;

    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    void Fill() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    INT_PTR OnNotify(WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnCtlColorStatic(HDC dc, HWND control) override;

    void OnActivate();
    void OnAdd();
    void OnRemove();
    void OnProperties();
    void OnSetNewUserPath();
    void OnSetDefUserPath();

private:
    // The list from the user-data folder, the current user selected.
    void FillUsers();
    // The label and picture of the current user, the buttons' states.
    void ShowCurrent();
    // The chosen user's index in m_Users, or -1.
    int GetChosen() const;
    // Switches to `name` and brings the window and the dialog along; 1
    // when the document now holds that user.
    int Activate(const wchar_t* name);
    // The confirmation box; 1 for OK.
    int Confirm(const std::wstring& caption, const std::wstring& text) const;

    CHeaderDocList m_Users;
    HIMAGELIST m_hLarge; // owned, 32 x 32
    HIMAGELIST m_hSmall; // owned, 16 x 16
    HFONT m_hFont;       // owned; the label's
    HICON m_hPicture;    // owned; the current user's, in 4044
    static UserDialog s_pUserDialog;
};
