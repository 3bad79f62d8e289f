/*
 * Shows the speed unit held in the options as two buttons, and writes a change back at once.
 */
#include "app/dialogs/DlgWizardStatistics.h"

#include "app/core/Options.h"
#include "app/core/TastiroDoc.h"

CDlgWizardStatistics::CDlgWizardStatistics(CDlgWizard* wizard, CTastiroDoc* doc)
    : CDlgWizardChild(IDD, wizard, doc)
{
}

CDlgWizardStatistics::~CDlgWizardStatistics() {}

INT_PTR CDlgWizardStatistics::OnInitDialog()
{
    const COptions* options = m_pDoc->GetOptions();
    CheckDlgButton(m_hWnd, ID_WPM, options->m_nSpeedWPM ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(m_hWnd, ID_CPM, options->m_nSpeedCPM ? BST_CHECKED : BST_UNCHECKED);
    return 1;
}

void CDlgWizardStatistics::OnTranslate()
{
    SetText(ID_GROUP, "SpeedUnit");
    SetText(ID_WPM, "WPM");
    SetText(ID_CPM, "CPM");
}

INT_PTR CDlgWizardStatistics::OnCommand(UINT code, UINT id, HWND control)
{
    if (id != ID_WPM && id != ID_CPM)
        return CDlgWizardChild::OnCommand(code, id, control);
    const int wpm = IsDlgButtonChecked(m_hWnd, ID_WPM) == BST_CHECKED ? 1 : 0;
    COptions* options = m_pDoc->GetOptions();
    // The button for WPM decides alone, and the two flags are written as opposites: checked gives
    // 1 and 0, unchecked gives 0 and 1.
    options->m_nSpeedWPM = wpm;
    options->m_nSpeedCPM = !wpm;
    return 1;
}
