/*
 * Offers the speed unit as a choice of two and stores it in the options copy.
 */
#include "app/dialogs/DlgOptStatistic.h"

#include "app/core/Options.h"

namespace {
enum { ID_GROUP = 4050, ID_WPM = 4047, ID_CPM = 4049 };
}

CDlgOptStatistic::CDlgOptStatistic(CDlgOption* frame, COptions* options)
    : CDlgOptionChild(IDD, frame, options)
{
}

void CDlgOptStatistic::OnTranslate()
{
    SetText(ID_GROUP, "SpeedUnit");
    SetText(ID_WPM, "WPM");
    SetText(ID_CPM, "CPM");
}

void CDlgOptStatistic::Fill()
{
    Check(ID_WPM, m_pOptions->m_nSpeedWPM);
    Check(ID_CPM, !m_pOptions->m_nSpeedWPM);
}

INT_PTR CDlgOptStatistic::OnCommand(UINT code, UINT id, HWND control)
{
    if (id != ID_WPM && id != ID_CPM)
        return CDlgOptionChild::OnCommand(code, id, control);
    // Both flags are written as opposites: choosing ID_CPM gives wpm 0, so m_nSpeedWPM becomes 0
    // and m_nSpeedCPM 1. Fill reads only m_nSpeedWPM.
    const int wpm = id == ID_WPM;
    m_pOptions->m_nSpeedWPM = wpm;
    m_pOptions->m_nSpeedCPM = !wpm;
    Changed();
    return 1;
}
