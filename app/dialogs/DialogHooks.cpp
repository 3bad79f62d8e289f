#include "app/dialogs/DialogHooks.h"

#include "app/dialogs/DlgAbout.h"

int RunWizard(HWND, CTastiroDoc*)
{
    return 1;
}

int RunSelectUser(HWND, CTastiroApp*, std::wstring&)
{
    return 0;
}

int RunOptions(HWND, CTastiroDoc*)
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
