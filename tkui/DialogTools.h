// Small helpers of the dialogs: controls by identifier, edit fields and
// image lists.
#pragma once

#include "tkbase/Platform.h"
#include "tkbase/String.h"
#include "tkui/Export.h"

#include <commctrl.h>

namespace TK {

// Enables or disables control `id` of the dialog; the EnableWindow result.
TKUI_API int EnableDlgCtrl(HWND dialog, unsigned long id, int enable);

// Appends the icon file's icon of cx x cy pixels to the list. 0 when the
// file does not exist or holds no icon of that size, else 1. The last
// argument has no effect.
TKUI_API int AddIconToImageList(HIMAGELIST list, const wchar_t* path, int cx, int cy, unsigned);

// The first line of edit control `id` (at most EDIT_LINE_SIZE characters)
// into `out`; the number of characters read, 0 for a null dialog.
TKUI_API int GetEditText(HWND dialog, int id, CString& out);

enum { EDIT_LINE_SIZE = 261 };

} // namespace TK
