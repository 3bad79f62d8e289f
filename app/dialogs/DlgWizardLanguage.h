// The wizard's language page: the interface languages of the program
// folder with their icons. A choice is loaded at once, so that the page
// and the wizard speak it.
#pragma once

#include "app/dialogs/CurrentStatic.h"
#include "app/dialogs/DlgWizardChild.h"

#include <commctrl.h>

#include <string>
#include <vector>

class CDlgWizardLanguage : public CDlgWizardChild {
public:
    enum { IDD = 4145, ID_LIST = 4025, ID_LABEL = 4041, ID_ICON = 4045, COLUMN_WIDTH = 383 };

    CDlgWizardLanguage(CDlgWizard* wizard, CTastiroDoc* doc);
    ~CDlgWizardLanguage() override;

    INT_PTR OnInitDialog() override;
    void OnTranslate() override;
    INT_PTR OnNotify(WPARAM wParam, LPARAM lParam) override;
    // The list's own command (posted after a choice): the page activation.
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    void OnDestroy() override;
    // The options' language into the language table; every text again, the
    // label and the icon.
    void OnActivatePage() override;

    // The language names, in list order.
    const std::vector<std::wstring>& GetNames() const { return m_Names; }
    int GetChosen() const { return m_nChosen; }

private:
    void InsertItems();
    void SetLabel();

    std::vector<std::wstring> m_Names;
    std::vector<int> m_Images; // the image of each name, -1 for none
    int m_nChosen;
    CCurrentStatic m_Label;
    HIMAGELIST m_hImages; // owned
    HICON m_hIcon;        // owned; in 4045
    int m_bInserting;
};
