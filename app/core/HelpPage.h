// The pages of the help file, opened through the registered HTML Help
// control (the program imports no library of HTML Help).
#pragma once

// Opens `page` (such as "manual-options-general.html") of the program
// folder's "Tastiro.chm"; nothing when HTML Help is not installed.
void ShowHelpPage(const wchar_t* page);
