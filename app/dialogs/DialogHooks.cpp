#include "app/dialogs/DialogHooks.h"

#include "app/core/AppPaths.h"
#include "app/dialogs/DlgOption.h"

#include "tkbase/MsgBox.h"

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

int RunAbout(HWND owner, CTastiroDoc*)
{
    wchar_t version[TK::VERSION_TEXT_SIZE] = {};
    GetAppVersion(version);
    const std::wstring text = std::wstring(L"Tastiro ") + version;
    TK::MsgBox(owner, text.c_str(), L"Tastiro", MB_OK | MB_ICONINFORMATION);
    return 1;
}
