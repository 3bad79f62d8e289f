#include "tkui/DialogTools.h"

#include "tkbase/PictureFile.h"

#include <fstream>
#include <filesystem>
#include <string>

namespace TK {

namespace {

// Whether the icon file's directory lists an image of cx x cy pixels (a
// size byte of 0 stands for 256).
bool HasIconOfSize(const wchar_t* path, int cx, int cy)
{
    std::ifstream file(std::filesystem::path(path), std::ios::in | std::ios::binary);
    unsigned char header[6] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof(header)) || header[2] != 1 || header[3])
        return false;
    const int count = header[4] | header[5] << 8;
    for (int i = 0; i < count; ++i) {
        unsigned char entry[16] = {};
        if (!file.read(reinterpret_cast<char*>(entry), sizeof(entry)))
            return false;
        const int width = entry[0] ? entry[0] : 256, height = entry[1] ? entry[1] : 256;
        if (width == cx && height == cy)
            return true;
    }
    return false;
}

} // namespace

int EnableDlgCtrl(HWND dialog, unsigned long id, int enable)
{
    return ::EnableWindow(GetDlgItem(dialog, static_cast<int>(id)), enable);
}

int AddIconToImageList(HIMAGELIST list, const wchar_t* path, int cx, int cy, unsigned)
{
    // The system's icon loader trusts the directory's sizes and offsets.
    if (!path || !IsSoundIcoFile(path) || !HasIconOfSize(path, cx, cy))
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
