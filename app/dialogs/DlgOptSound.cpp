/*
 * Keeps two sound switches as check boxes: Fill shows the values of the options copy, and a click
 * writes the new state straight back into that copy.
 */
#include "app/dialogs/DlgOptSound.h"

#include "app/core/Options.h"

namespace {
enum { ID_INTERFACE_GROUP = 4051, ID_LESSON_GROUP = 4052, ID_INTERFACE = 4046, ID_LESSON = 4048 };
}

CDlgOptSound::CDlgOptSound(CDlgOption* frame, COptions* options)
    : CDlgOptionChild(IDD, frame, options)
{
}

void CDlgOptSound::OnTranslate()
{
    SetText(ID_INTERFACE_GROUP, "Interface");
    SetText(ID_LESSON_GROUP, "Lessons");
    SetText(ID_INTERFACE, "SoundInterf");
    SetText(ID_LESSON, "SoundLesson");
}

void CDlgOptSound::Fill()
{
    Check(ID_INTERFACE, m_pOptions->m_nInterfaceSound);
    Check(ID_LESSON, m_pOptions->m_nLessonSound);
}

INT_PTR CDlgOptSound::OnCommand(UINT code, UINT id, HWND control)
{
    if (id == ID_INTERFACE)
        m_pOptions->m_nInterfaceSound = IsChecked(ID_INTERFACE);
    else if (id == ID_LESSON)
        m_pOptions->m_nLessonSound = IsChecked(ID_LESSON);
    else
        return CDlgOptionChild::OnCommand(code, id, control);
    // Reached only for the two check boxes; any other id has already gone to the base class, so it
    // does not count as a change here.
    Changed();
    return 1;
}
