/*
 * Gives the wizard's pages their shared behaviour. A page is created as a child of the wizard's
 * window, fitted over the page frame, and asks the wizard for help and texts.
 */
#include "app/dialogs/DlgWizardChild.h"

#include "app/dialogs/DialogCommon.h"
#include "app/dialogs/DlgWizard.h"
#include "app/res/Resource.h"

CDlgWizardChild::CDlgWizardChild(unsigned short templateId, CDlgWizard* wizard, CTastiroDoc* doc)
    : CDialogColor(templateId, wizard ? wizard->GetHandle() : nullptr, DIALOG_COLOUR),
      m_pWizard(wizard), m_pDoc(doc)
{
}

CDlgWizardChild::~CDlgWizardChild() {}

HWND CDlgWizardChild::CreatePage()
{
    if (!Create())
        return nullptr;
    // Over the frame that marks the page area.
    RECT place = {};
    HWND frame = GetDlgItem(m_hParent, IDC_WIZARD_PAGES);
    GetWindowRect(frame, &place);
    // GetWindowRect answers in screen coordinates, but a child window is placed in its parent's
    // client coordinates. Mapping two points converts both corners of the rectangle.
    MapWindowPoints(nullptr, m_hParent, reinterpret_cast<POINT*>(&place), 2);
    SetWindowPos(m_hWnd, HWND_TOP, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOACTIVATE);
    return m_hWnd;
}

BOOL CDlgWizardChild::ShowWindow(int cmdShow)
{
    if (cmdShow != SW_HIDE)
        OnActivatePage();
    return CDialogColor::ShowWindow(cmdShow);
}

void CDlgWizardChild::OnActivatePage() {}

INT_PTR CDlgWizardChild::OnHelp()
{
    return m_pWizard ? m_pWizard->OnHelp() : 1;
}

std::wstring CDlgWizardChild::Lang(const char* key) const
{
    // Without a wizard every key gives an empty text.
    return m_pWizard ? m_pWizard->Lang(key) : std::wstring();
}

void CDlgWizardChild::SetText(int id, const char* key) const
{
    SetItemText(m_hWnd, id, Lang(key));
}
