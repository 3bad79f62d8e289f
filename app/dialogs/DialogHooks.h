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

// The first-run wizard over `owner`, editing the application's document
// (every choice is kept however it ends); 1 after "Finish".
int RunWizard(HWND owner, CTastiroApp* app);

// User selection over `owner`; 1 with the chosen nick in `nick`, else 0
// (the present user stays).
int RunSelectUser(HWND owner, CTastiroApp* app, std::wstring& nick);

// The user dialog editing `header`: a new user (`newUser` 1) or the
// properties of one; 1 after Ok, with the edited header in `header`, which
// is left as it was otherwise.
int RunUserDialog(HWND owner, CHeaderDoc& header, int newUser);

// Options of the document; 1 when they were applied (the caller applies
// them to the window). Stand-in: nothing changes, result 0.
int RunOptions(HWND owner, CTastiroDoc* doc);

// The about box over the main window, with the document (whose placement
// keeps where the box was); result 1.
int RunAbout(CMainWnd* mainWnd, CTastiroDoc* doc);
