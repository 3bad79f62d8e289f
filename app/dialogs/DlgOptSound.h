// The sound page: a click on every command, a beep on every typed key.
#pragma once

#include "app/dialogs/DlgOptionChild.h"

class CDlgOptSound : public CDlgOptionChild {
public:
    enum { IDD = 4130 };

    CDlgOptSound(CDlgOption* frame, COptions* options);

    void OnTranslate() override;
    void Fill() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
};
