// The first-run wizard: five pages (language, user, keyboard, typing view,
// speed unit) that edit the current document directly, so that every
// choice is kept however the wizard ends. It runs before the main window
// exists.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/DialogColor.h"

#include <memory>
#include <string>

class CDlgWizardChild;
class CTastiroApp;
class CTastiroDoc;

class CDlgWizard : public TK::CDialogColor {
public:
    enum { IDD = 4142, ID_NEXT = 4112, ID_BACK = 4113, PAGE_COUNT = 5 };
    enum { PAGE_LANGUAGE = 1, PAGE_USER, PAGE_KEYBOARD, PAGE_VIEW, PAGE_STATISTICS };

    // The application loads languages and holds the language table; not
    // owned. The document is handed over before DoModal.
    CDlgWizard(HWND owner, CTastiroApp* app);
    ~CDlgWizard() override;

    void SetpDoc(CTastiroDoc* doc) { m_pDoc = doc; }
    CTastiroDoc* GetpDoc() const { return m_pDoc; }
    CTastiroApp* GetpApp() const { return m_pApp; }
    // The modal wizard from the program's resources: 1 after "Finish", 2
    // after the close box or Esc.
    INT_PTR DoModal();

    // "Next" reads "Finish" on the last page, "Next" on the others.
    virtual void RefreshNextText();
    // 1 on the last page.
    virtual int IsFinish() const;

    INT_PTR OnInitDialog() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    void OnTranslate() override;
    INT_PTR OnHelp() override;
    void OnDestroy() override;

    // The page shown, 1 to PAGE_COUNT.
    int GetPage() const { return m_nPage; }
    // The page object of that number; none outside 1 to PAGE_COUNT.
    CDlgWizardChild* GetPageDlg(int page) const;
    std::wstring Lang(const char* key) const;

private:
    // Back, the pages, the title and "Next" for the current page.
    void ShowPage();
    // Going on from the user page needs a nick that can name the user's
    // files and is no other user's.
    int CanLeavePage();
    // 1 when the nick is not the one the wizard found and has files.
    int IsOtherUsersNick() const;

    CTastiroApp* m_pApp; // not owned
    CTastiroDoc* m_pDoc; // not owned
    std::unique_ptr<CDlgWizardChild> m_pPages[PAGE_COUNT];
    unsigned short m_nPage;
    std::wstring m_StartNick; // the nick before the wizard, for a wizard closed on a bad one
};
