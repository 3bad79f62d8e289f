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

// First-run wizard over `owner`, editing the document; 1 when it ended
// with OK. Stand-in: the document stays as it is, result 1.
int RunWizard(HWND owner, CTastiroDoc* doc);

// User selection; 1 with the chosen nick in `nick`, else 0 (cancelled).
// Stand-in: cancelled, so the user of the settings stays.
int RunSelectUser(HWND owner, CTastiroApp* app, std::wstring& nick);

// The options dialog over the main window, which it applies the options
// to; 1 after Ok, 2 after Cancel, 0 when it could not be shown.
int RunOptions(CMainWnd* mainWnd);

// The user dialog editing `header`: a new user (`newUser` 1) or the
// properties of one; 1 after Ok. Stand-in: cancelled, result 0.
int RunUserDialog(HWND owner, CHeaderDoc& header, int newUser);

// The about box over the main window, with the document (whose placement
// keeps where the box was); result 1.
int RunAbout(CMainWnd* mainWnd, CTastiroDoc* doc);
