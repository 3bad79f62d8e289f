#include "app/dialogs/DialogHooks.h"

#include "app/dialogs/DlgAbout.h"
#include "app/dialogs/DlgOption.h"

int RunWizard(HWND, CTastiroDoc*)
{
    return 1;
}

int RunSelectUser(HWND, CTastiroApp*, std::wstring&)
{
    return 0;
}

int RunOptions(CMainWnd* mainWnd)
{
    CDlgOption dialog(mainWnd);
    return static_cast<int>(dialog.DoModal());
}

int RunUserDialog(HWND, CHeaderDoc&, int)
{
    return 0;
}

int RunAbout(CMainWnd* mainWnd, CTastiroDoc* doc)
{
    CDlgAbout about(mainWnd);
    about.SetpDoc(doc);
    about.DoModal();
    return 1;
}
