#include "tkui/DialogTools.h"

namespace TK {

int EnableDlgCtrl(HWND dialog, unsigned long id, int enable)
{
    return ::EnableWindow(GetDlgItem(dialog, static_cast<int>(id)), enable);
}

int AddIconToImageList(HIMAGELIST list, const wchar_t* path, int cx, int cy, unsigned)
{
    if (!path || GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES)
        return 0;
    HICON icon = static_cast<HICON>(LoadImageW(nullptr, path, IMAGE_ICON, cx, cy, LR_LOADFROMFILE));
    if (!icon)
        return 0;
    const int index = ImageList_AddIcon(list, icon);
    DestroyIcon(icon);
    return index >= 0 ? 1 : 0;
}

int GetEditText(HWND dialog, int id, CString& out)
{
    if (!dialog)
        return 0;
    // EM_GETLINE takes the buffer's size in its first unit and writes no
    // terminating 0.
    wchar_t line[EDIT_LINE_SIZE + 1] = {};
    int read = 0;
    if (SendDlgItemMessageW(dialog, id, EM_LINELENGTH, 0, 0) > 0) {
        line[0] = static_cast<wchar_t>(EDIT_LINE_SIZE);
        read = static_cast<int>(
            SendDlgItemMessageW(dialog, id, EM_GETLINE, 0, reinterpret_cast<LPARAM>(line)));
        if (read < 0 || read > EDIT_LINE_SIZE)
            read = 0;
    }
    line[read] = 0;
    out = line;
    return read;
}

} // namespace TK
