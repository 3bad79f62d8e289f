// What the wizard and the user dialogs share: the language table of the
// main window a dialog belongs to, icons read from files, the default user
// picture and the nick check with its message.
#pragma once

#include "tkbase/Platform.h"

#include <string>

class CHeaderDoc;

namespace TK {
class CIniTable;
}

// The language table of the main window that `window` belongs to (through
// its parents and owners); none when there is no main window.
const TK::CIniTable* FindLangTable(HWND window);

// The icon of the file at size x size pixels; null when it cannot be read.
HICON LoadIconFile(const wchar_t* path, int size);

// Program folder + "Avatars\1-Heart.ico"; empty when it cannot be had.
std::wstring DefaultPicture();

// 1 when the header's nick can name the user's files; else 0 after a
// message box over `owner` with the reason ("User Nick is Empty" under
// "User is Empty" for the empty nick).
int CheckNickOrTell(HWND owner, const CHeaderDoc& header);
