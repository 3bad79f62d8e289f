#include "tkbase/Files.h"

#include "tkbase/HandleOwners.h"
#include "tkbase/MsgBox.h"
#include "tkbase/Platform.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <cwchar>
#include <string>

namespace TK {

namespace {

bool Exists(const wchar_t* path)
{
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

bool IsDotEntry(const wchar_t* name)
{
    return std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0;
}

// PathCombineW and PathAddExtensionW never write more than MAX_PATH
// characters; a path that does not fit is left empty rather than cut, since
// a cut path names some other file.
wchar_t* CombineWithExtension(wchar_t* dest, const wchar_t* dir, const wchar_t* name,
                              const wchar_t* ext)
{
    if (!dest)
        return dest;
    wchar_t joined[MAX_PATH] = {};
    if (!PathCombineW(joined, dir, name)) {
        dest[0] = 0;
        return dest;
    }
    // PathAddExtensionW adds ".exe" for a null extension, and nothing when
    // the path has one already.
    if (ext && *ext && !PathAddExtensionW(joined, ext) && !*PathFindExtensionW(joined)) {
        dest[0] = 0;
        return dest;
    }
    std::wcscpy(dest, joined);
    return dest;
}

// Keeps drive and folder of a module path: everything up to its last
// backslash (or slash).
template <typename Char>
void KeepFolder(Char* path)
{
    Char* last = nullptr;
    for (Char* p = path; *p; ++p) {
        if (*p == '\\' || *p == '/')
            last = p;
    }
    if (last)
        last[1] = 0;
    else
        path[0] = 0;
}

} // namespace

void* OpenFileRead(const wchar_t* path)
{
    return CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

void* OpenFileWrite(const wchar_t* path)
{
    DeleteFileW(path);
    return CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

void WriteDiv(void* handle)
{
    DWORD written = 0;
    WriteFile(handle, "\r\n", 2, &written, nullptr);
}

int CreateDir(const wchar_t* path)
{
    if (Exists(path))
        return 1;
    return CreateDirectoryW(path, nullptr);
}

int ReviseFolder(const wchar_t* path)
{
    if (!path || !*path)
        return 0;
    if (Exists(path))
        return 1;
    int result = SHCreateDirectoryExW(nullptr, path, nullptr);
    // Another process may have made it meanwhile; every other error (bad
    // drive, a file in the way, no access, a relative path) means no folder.
    return result == ERROR_SUCCESS || result == ERROR_ALREADY_EXISTS ||
                   result == ERROR_FILE_EXISTS
               ? 1
               : 0;
}

int MoveFiles(const wchar_t* from, const wchar_t* to, const wchar_t* ext, const wchar_t* caption)
{
    const std::wstring source(from ? from : L"");
    const std::wstring target(to ? to : L"");
    WIN32_FIND_DATAW data;
    CFindHandle find(FindFirstFileW((source + L"\\*" + (ext ? ext : L"")).c_str(), &data));
    if (!find.IsValid())
        return 0;
    do {
        if (IsDotEntry(data.cFileName) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        const std::wstring oldPath = source + L"\\" + data.cFileName;
        const std::wstring newPath = target + L"\\" + data.cFileName;
        if (!CopyFileW(oldPath.c_str(), newPath.c_str(), FALSE)) {
            MsgBox(nullptr, (oldPath + L"  " + newPath).c_str(), caption, MB_OK | MB_ICONERROR);
            return 0;
        }
        DeleteFileW(oldPath.c_str());
    } while (FindNextFileW(find.Get(), &data));
    return 1;
}

wchar_t* GetFullPath(wchar_t* dest, const wchar_t* dir, unsigned long number, const wchar_t* ext)
{
    return CombineWithExtension(dest, dir, std::to_wstring(number).c_str(), ext);
}

wchar_t* GetFullPath(wchar_t* dest, const wchar_t* dir, const wchar_t* name, const wchar_t* ext)
{
    return CombineWithExtension(dest, dir, name, ext);
}

int GetPathToExeW(wchar_t* buf)
{
    DWORD length = GetModuleFileNameW(nullptr, buf, MAX_PATH);
    // A full buffer means the name was cut: its folder would be wrong.
    if (length == 0 || length >= MAX_PATH)
        return 0;
    KeepFolder(buf);
    return 1;
}

int GetPathToExeA(char* buf)
{
    DWORD length = GetModuleFileNameA(nullptr, buf, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 0;
    KeepFolder(buf);
    return 1;
}

} // namespace TK
