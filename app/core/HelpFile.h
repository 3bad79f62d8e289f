// The one door through which the program shows pages of its help file,
// "Tastiro.chm" in the program folder, with HTML Help. Tests put a recorder
// behind it, so that no test opens the help viewer.
#pragma once

#include "tkbase/Platform.h"

// Shows the help topic (its whole "file::/page" form) like HtmlHelpW over
// the desktop window; the viewer's window, or null.
typedef HWND (*HelpHandler)(const wchar_t* topic);

// Shows `page` (such as "manual-dialog-about.html") of the help file; 0
// when the program folder cannot be had or the viewer did not open.
int ShowHelpPage(const wchar_t* page);

// Replaces the handler behind ShowHelpPage; null restores HTML Help.
// Returns the handler that was in place.
HelpHandler SetHelpHandler(HelpHandler handler);
