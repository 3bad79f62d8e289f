/*
 * Sends each common dialog through a function pointer that starts at the system's dialog and can
 * be exchanged. The two browse functions fill the dialog's structure, call through that pointer
 * and copy the chosen path out only on success, so `out` is untouched when they return 0.
 */
#include "tkui/CommonDlg.h"

#include "tkbase/TextCopy.h"

#include <cwchar>

namespace TK {

namespace {

// The system functions use the WINAPI calling convention, which the handler types do not name;
// these wrappers have the matching type.
BOOL SystemOpenFile(OPENFILENAMEW* ofn) { return GetOpenFileNameW(ofn); }
LPITEMIDLIST SystemBrowseFolder(BROWSEINFOW* info) { return SHBrowseForFolderW(info); }
BOOL SystemChooseColour(CHOOSECOLORW* cc) { return ChooseColorW(cc); }

OpenFileHandler g_pOpenFile = SystemOpenFile;
BrowseFolderHandler g_pBrowseFolder = SystemBrowseFolder;
ChooseColourHandler g_pChooseColour = SystemChooseColour;

// The slot never becomes null, so the doors call it untested; passing the returned handler back
// restores the earlier one.
template <typename T>
T Replace(T& slot, T handler, T system)
{
    T previous = slot;
    slot = handler ? handler : system;
    return previous;
}

enum { OPEN_BUFFER_SIZE = 520 }; // units of the Open dialog's file buffer

} // namespace

BOOL OpenFileDlg(OPENFILENAMEW* ofn) { return g_pOpenFile(ofn); }
LPITEMIDLIST BrowseFolderDlg(BROWSEINFOW* info) { return g_pBrowseFolder(info); }
BOOL ChooseColourDlg(CHOOSECOLORW* cc) { return g_pChooseColour(cc); }

OpenFileHandler SetOpenFileHandler(OpenFileHandler handler)
{
    return Replace(g_pOpenFile, handler, &SystemOpenFile);
}

BrowseFolderHandler SetBrowseFolderHandler(BrowseFolderHandler handler)
{
    return Replace(g_pBrowseFolder, handler, &SystemBrowseFolder);
}

ChooseColourHandler SetChooseColourHandler(ChooseColourHandler handler)
{
    return Replace(g_pChooseColour, handler, &SystemChooseColour);
}

int FileBrowseDlg(HWND owner, const wchar_t* initialDir, wchar_t* out, const wchar_t* kind)
{
    // Filters are pairs of texts ending in an empty one.
    static const wchar_t kAll[] = L"All Files\0*\0";
    // The literal's own terminating null is the second of the two that end the list.
    static const wchar_t kIcon[] = L"Icon Files\0*.ico\0";
    // The dialog reads this buffer for a starting file name; empty means none.
    wchar_t file[OPEN_BUFFER_SIZE] = {};
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    if (kind && _wcsicmp(kind, L"All") == 0)
        ofn.lpstrFilter = kAll;
    else if (kind && _wcsicmp(kind, L"Icon") == 0)
        ofn.lpstrFilter = kIcon;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = OPEN_BUFFER_SIZE;
    ofn.lpstrInitialDir = initialDir;
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (!OpenFileDlg(&ofn))
        return 0;
    file[OPEN_BUFFER_SIZE - 1] = 0;
    if (out)
        CopyText(out, MAX_PATH, file);
    return 1;
}

int PathBrowseDlg(HWND owner, unsigned flags, const wchar_t* title, const wchar_t*, wchar_t* out)
{
    wchar_t display[MAX_PATH] = {};
    BROWSEINFOW info = {};
    info.hwndOwner = owner;
    info.pszDisplayName = display;
    info.lpszTitle = title;
    info.ulFlags = flags;
    LPITEMIDLIST folder = BrowseFolderDlg(&info);
    if (!folder)
        return 0;
    wchar_t path[MAX_PATH] = {};
    const BOOL isFolder = SHGetPathFromIDListW(folder, path);
    // The item list belongs to the caller, and freeing it before the test covers both exits. A
    // replacement handler must therefore return CoTaskMemAlloc memory or null.
    CoTaskMemFree(folder);
    if (!isFolder)
        return 0;
    if (out)
        CopyText(out, MAX_PATH, path);
    return 1;
}

} // namespace TK
