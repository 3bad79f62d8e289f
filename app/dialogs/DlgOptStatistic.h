// The statistics page: the speed unit, words or characters per minute.
#pragma once

#include "app/dialogs/DlgOptionChild.h"

class CDlgOptStatistic : public CDlgOptionChild {
public:
    enum { IDD = 4129 };

    CDlgOptStatistic(CDlgOption* frame, COptions* options);

    void OnTranslate() override;
    void Fill() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
};
