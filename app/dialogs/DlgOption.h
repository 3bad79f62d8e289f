// The options dialog: a tree of eight pages beside the page shown. The
// pages edit a working copy of the current user's options; Ok and Apply
// copy it back into the document and apply it to the main window, Restore
// gives the user the default options at once. The page shown last is shown
// again the next time in the same run.
#pragma once

#include "app/dialogs/DlgOptionChild.h"

#include "tkbase/Platform.h"
#include "tkui/DialogColor.h"

#include <memory>
#include <string>

class CMainWnd;
class COptions;
class CTastiroApp;
class CTastiroDoc;

namespace TK {
class CIniTable;
}

class CDlgOption : public TK::CDialogColor {
public:
    enum {
        PAGE_GENERAL = 1,
        PAGE_SKINS,
        PAGE_SOUND,
        PAGE_STATISTIC,
        PAGE_KEYBOARD,
        PAGE_HOTKEYS,
        PAGE_LANGUAGE,
        PAGE_USERS,
        PAGE_COUNT = 8,
    };

    // The main window, its document and application; not owned.
    explicit CDlgOption(CMainWnd* mainWnd);
    ~CDlgOption() override;

    // The modal dialog from the program's resources; 1 Ok, 2 Cancel.
    INT_PTR DoModal();

    INT_PTR OnInitDialog() override;
    INT_PTR OnCommand(UINT code, UINT id, HWND control) override;
    INT_PTR OnNotify(WPARAM wParam, LPARAM lParam) override;
    void OnTranslate() override;
    INT_PTR OnHelp() override;
    void OnDestroy() override;
    // The language page's choice, then the working copy into the document
    // and onto the main window (which saves the user).
    void DoApply() override;

    // The page of that number is created when needed and shown; the others
    // are hidden.
    void SelectPage(int page);
    // The page shown, 1 to PAGE_COUNT.
    static int GetCurrentPage() { return s_nPage; }
    // The page object of that number, or none before it was first shown.
    CDlgOptionChild* GetPage(int page) const;

    // The document's options again in the working copy and on every page
    // (after a user switch); Apply is disabled.
    void ReloadOptions();
    // All texts again, of the frame and its pages (after a language change).
    void Retranslate();
    std::wstring Lang(const char* key) const;
    // The main window's language table; none without a main window.
    const TK::CIniTable* GetpLangTable() const;

    CTastiroApp* GetpApp() const { return m_pApp; }
    CMainWnd* GetpMainWnd() const { return m_pMainWnd; }
    CTastiroDoc* GetpDoc() const { return m_pDoc; }
    COptions* GetpOptions() const { return m_pOptions.get(); }

private:
    void FillTree();
    void OnRestore();
    // The window rectangle into the placement.
    void StoreRect();
    CDlgOptionChild* NewPage(int page);

    CMainWnd* m_pMainWnd; // not owned
    CTastiroApp* m_pApp;  // not owned; none in a window without a program
    CTastiroDoc* m_pDoc;  // not owned
    std::unique_ptr<COptions> m_pOptions; // the working copy
    std::unique_ptr<CDlgOptionChild> m_pPages[PAGE_COUNT];
    static int s_nPage; // shown last, for the rest of the run
};
