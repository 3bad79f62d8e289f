// The wizard's user page: nick, full name and description, written into
// the document's header as they are typed.
#pragma once

#include "app/dialogs/DlgWizardChild.h"

class CDlgWizardUser : public CDlgWizardChild {
public:
    enum {
        IDD = 4143,
        ID_NICK = 4032,
        ID_NICK_LABEL = 4033,
        ID_FULL_NAME_LABEL = 4034,
        ID_FULL_NAME = 4035,
        ID_DESCRIPTION_LABEL = 4036,
        ID_DESCRIPTION = 4037,
        ID_GROUP = 4038,
    };

    CDlgWizardUser(CDlgWizard* wizard, CTastiroDoc* doc);
    ~CDlgWizardUser() override;

    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    // Refuses a nick that cannot name the user's files, with the reason.
    BOOL Ok() override;
};
