// The shortcut keys page: a list of the program's fixed keys with what
// each does, in groups. It changes nothing.
#pragma once

#include "app/dialogs/DlgOptionChild.h"

class CDlgOptHotKey : public CDlgOptionChild {
public:
    enum { IDD = 4121, ID_LIST = 4001 };

    CDlgOptHotKey(CDlgOption* frame, COptions* options);

    INT_PTR OnInitDialog() override;
    // The rows, in the current language.
    void OnTranslate() override;
};
