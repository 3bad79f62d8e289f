// The choice of the user who works now, asked at start-up: the users of
// the user-data folder with their pictures, the current one chosen first.
// It loads nobody itself: the caller loads the chosen nick.
#pragma once

#include "app/core/HeaderDoc.h"
#include "app/dialogs/CurrentStatic.h"

#include "tkbase/Platform.h"
#include "tkui/DialogColor.h"

#include <commctrl.h>

#include <vector>

class CTastiroApp;

class CDlgSelectUser : public TK::CDialogColor {
public:
    enum { IDD = 4128, ID_LIST = 4026, ID_LABEL = 4041, ID_PICTURE = 4045 };

    // Over the main window; the application lists the users and knows the
    // current one. Neither is owned.
    CDlgSelectUser(HWND owner, CTastiroApp* app);
    ~CDlgSelectUser() override;

    // The modal dialog from the program's resources: 1 for Ok; anything
    // else keeps the present user.
    INT_PTR DoModal();
    // The chosen user's nick, valid while the dialog object lives; none
    // before a user was chosen.
    const wchar_t* GetChosenNick() const { return m_pChosenNick; }
    // The users listed, in list order.
    const CHeaderDocList& GetUsers() const { return m_Users; }

    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    INT_PTR OnNotify(WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnHelp() override;
    void OnDestroy() override;

private:
    void InsertItems();
    // Large and small pictures of the users; not attached when even the
    // default picture is missing.
    void MakeImageLists();
    // The user at `index` becomes the chosen one: label and picture.
    void Choose(int index);
    void SetLabel();

    CTastiroApp* m_pApp; // not owned
    CHeaderDocList m_Users;
    const wchar_t* m_pChosenNick; // into m_Users
    CCurrentStatic m_Label;
    HIMAGELIST m_hLarge; // owned
    HIMAGELIST m_hSmall; // owned
    HICON m_hPicture;    // owned; in 4045
};
