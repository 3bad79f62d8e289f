// A page of the first-run wizard: a modeless child dialog over the wizard's
// page area that edits the document directly. Each time it is shown its
// page activation runs first.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/DialogColor.h"

#include <string>

class CDlgWizard;
class CTastiroDoc;

class CDlgWizardChild : public TK::CDialogColor {
public:
    // Neither is owned; the wizard's window must exist.
    CDlgWizardChild(unsigned short templateId, CDlgWizard* wizard, CTastiroDoc* doc);
    ~CDlgWizardChild() override;

    // The page window laid over the wizard's page area; null when it
    // cannot be made.
    HWND CreatePage();
    // Shown: the page activation first, then the window.
    BOOL ShowWindow(int cmdShow) override;
    // Runs each time the page is shown; nothing by default.
    virtual void OnActivatePage();
    // F1 on a page opens the wizard's help.
    INT_PTR OnHelp() override;

protected:
    std::wstring Lang(const char* key) const;
    void SetText(int id, const char* key) const;
    HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }

    CDlgWizard* m_pWizard; // not owned
    CTastiroDoc* m_pDoc;   // not owned
};
