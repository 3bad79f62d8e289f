// The system's common dialogs (Open, Colour, Browse for folder) behind
// replaceable handlers, like TK::MsgBox: tests answer them instead of a
// person. The two browse functions are the ones the dialogs call.
#pragma once

#include "tkbase/Platform.h"
#include "tkui/Export.h"

#include <commdlg.h>
#include <shlobj.h>

namespace TK {

// Each handler does what the system function it stands for does, with the
// same argument and result.
typedef BOOL (*OpenFileHandler)(OPENFILENAMEW* ofn);                // GetOpenFileNameW
typedef LPITEMIDLIST (*BrowseFolderHandler)(BROWSEINFOW* info);     // SHBrowseForFolderW
typedef BOOL (*ChooseColourHandler)(CHOOSECOLORW* cc);              // ChooseColorW

TKUI_API BOOL OpenFileDlg(OPENFILENAMEW* ofn);
TKUI_API LPITEMIDLIST BrowseFolderDlg(BROWSEINFOW* info);
TKUI_API BOOL ChooseColourDlg(CHOOSECOLORW* cc);

// Replace the handler behind each door; null restores the system's dialog.
// Each returns the handler that was in place.
TKUI_API OpenFileHandler SetOpenFileHandler(OpenFileHandler handler);
TKUI_API BrowseFolderHandler SetBrowseFolderHandler(BrowseFolderHandler handler);
TKUI_API ChooseColourHandler SetChooseColourHandler(ChooseColourHandler handler);

// The Open dialog for an existing file, starting in `initialDir`; `kind`
// "All" offers "All Files" (*), "Icon" "Icon Files" (*.ico), compared
// without case, anything else no filter. On OK the path goes to `out`
// (MAX_PATH units; a longer path is cut) and the result is 1, else 0.
TKUI_API int FileBrowseDlg(HWND owner, const wchar_t* initialDir, wchar_t* out,
                           const wchar_t* kind);

// The shell's folder browser with the given title and flags. 1 with the
// folder's path in `out` (MAX_PATH units) when a file-system folder was
// chosen, else 0. The fourth argument has no effect.
TKUI_API int PathBrowseDlg(HWND owner, unsigned flags, const wchar_t* title, const wchar_t*,
                           wchar_t* out);

} // namespace TK
