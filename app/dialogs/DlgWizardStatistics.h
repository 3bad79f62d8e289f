// The wizard's last page: the speed unit of the statistics.
#pragma once

#include "app/dialogs/DlgWizardChild.h"

class CDlgWizardStatistics : public CDlgWizardChild {
public:
    enum { IDD = 4147, ID_WPM = 4047, ID_CPM = 4049, ID_GROUP = 4050 };

    CDlgWizardStatistics(CDlgWizard* wizard, CTastiroDoc* doc);
    ~CDlgWizardStatistics() override;

    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
};
