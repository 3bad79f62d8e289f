// The program's modal dialogs as the main window and the start-up open them.
// Each function is the one place where its dialog is run; until a dialog is
// built, its function stands in for it plainly (see each comment).
#pragma once

#include "tkbase/Platform.h"

#include <string>

class CHeaderDoc;
class CMainWnd;
class CTastiroApp;
class CTastiroDoc;

namespace TK {
class CIniTable;
}

// The first-run wizard over `owner`, editing the application's document
// (every choice is kept however it ends); 1 after "Finish".
int RunWizard(HWND owner, CTastiroApp* app);

// User selection over `owner`; 1 with the chosen nick in `nick`, else 0
// (the present user stays).
int RunSelectUser(HWND owner, CTastiroApp* app, std::wstring& nick);

// The options dialog over the main window, which it applies the options
// to; 1 after Ok, 2 after Cancel, 0 when it could not be shown.
int RunOptions(CMainWnd* mainWnd);

// The user dialog editing `header` with the texts of `lang` (not owned): a
// new user (`newUser` 1) or the properties of one (any other value); 1
// after Ok, which leaves the edited header in `header`.
int RunUserDialog(HWND owner, const TK::CIniTable* lang, CHeaderDoc& header, int newUser);

// The about box over the main window, with the document (whose placement
// keeps where the box was); result 1.
int RunAbout(CMainWnd* mainWnd, CTastiroDoc* doc);
