/*
 * Runs each modal dialog on the stack and turns its end into a plain result for the caller. What
 * the user chose is copied out before the dialog object is destroyed, and only after a result of
 * 1.
 */
#include "app/dialogs/DialogHooks.h"

#include "app/core/TastiroApp.h"
#include "app/dialogs/DlgAbout.h"
#include "app/dialogs/DlgNewUser.h"
#include "app/dialogs/DlgOption.h"
#include "app/dialogs/DlgSelectUser.h"
#include "app/dialogs/DlgWizard.h"

int RunWizard(HWND owner, CTastiroApp* app)
{
    CDlgWizard wizard(owner, app);
    wizard.SetpDoc(app ? app->GetDoc() : nullptr);
    return wizard.DoModal() == 1 ? 1 : 0;
}

int RunSelectUser(HWND owner, CTastiroApp* app, std::wstring& nick)
{
    CDlgSelectUser dialog(owner, app);
    if (dialog.DoModal() != 1 || !dialog.GetChosenNick())
        return 0;
    // Written only on success, so the caller's nick is unchanged after Cancel.
    nick = dialog.GetChosenNick();
    return 1;
}

int RunOptions(CMainWnd* mainWnd)
{
    CDlgOption dialog(mainWnd);
    return static_cast<int>(dialog.DoModal());
}

int RunUserDialog(HWND owner, const TK::CIniTable* lang, CHeaderDoc& header, int newUser)
{
    const bool isNew = newUser == 1;
    CDlgNewUser dialog(owner, isNew ? CDlgNewUser::MODE_NEW : CDlgNewUser::MODE_PROPERTIES, lang);
    // The dialog edits its own header. For a new user the incoming one is ignored, and for the
    // properties Cancel leaves the caller's header as it was.
    if (!isNew)
        dialog.GetHeader() = header;
    if (dialog.DoModal() != 1)
        return 0;
    header = dialog.GetHeader();
    return 1;
}

int RunAbout(CMainWnd* mainWnd, CTastiroDoc* doc)
{
    CDlgAbout about(mainWnd);
    about.SetpDoc(doc);
    about.DoModal();
    return 1;
}
