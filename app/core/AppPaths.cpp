/*
 * Builds file paths under two roots, the application-data folder and the program folder, either of
 * which a test can replace. Data paths grow in the caller's own buffer, folder first and file name
 * after, while paths beside the program are put together in a local buffer, with the name checked
 * before it is joined. A failing step empties the result, so a half-built path is not left behind.
 * The replacement folders are plain globals without a lock, so set them before other threads ask
 * for a path.
 */
#include "app/core/AppPaths.h"

#include "tkbase/Files.h"
#include "tkbase/Platform.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <string>

namespace {

// The folders tests put in place of the real ones; empty for the real ones.
std::wstring s_AppDataBase;
std::wstring s_Program;

// Fails with an empty buffer, for every path function.
int Fail(wchar_t* path)
{
    if (path)
        path[0] = 0;
    return 0;
}

int CopyPath(wchar_t* path, const std::wstring& text)
{
    // The terminator needs the last slot: 259 characters fit the 260 of MAX_PATH, 260 do not.
    if (text.size() >= MAX_PATH)
        return Fail(path);
    text.copy(path, text.size());
    path[text.size()] = 0;
    return 1;
}

// path = folder + sub (joined with PathAppendW).
int Append(wchar_t* path, const wchar_t* sub)
{
    return PathAppendW(path, sub) ? 1 : Fail(path);
}

// A name from the user's options must stay a file name inside its folder.
bool IsPlainName(const wchar_t* name)
{
    // A separator or colon would let a name such as "..\x" or "D:x" leave the folder; "a..b" stays
    // allowed.
    const std::wstring text(name);
    return text != L"." && text != L".." && text.find_first_of(L"\\/:") == std::wstring::npos;
}

// path = program folder + sub, then + name with `ext` added; the folder
// alone without a name.
int ProgramFile(wchar_t* path, const wchar_t* sub, const wchar_t* name, const wchar_t* ext)
{
    if (!path)
        return 0;
    if (name && *name && !IsPlainName(name))
        return Fail(path);
    wchar_t folder[MAX_PATH];
    if (!GetPathProgram(folder) || !Append(folder, sub))
        return Fail(path);
    if (!name || !*name)
        return CopyPath(path, folder);
    TK::GetFullPath(path, folder, name, ext);
    return path[0] ? 1 : 0;
}

} // namespace

int GetPathAppData(wchar_t* path)
{
    if (!path)
        return 0;
    if (s_AppDataBase.empty()) {
        if (!SHGetSpecialFolderPathW(nullptr, path, CSIDL_APPDATA, TRUE))
            return Fail(path);
    } else if (!CopyPath(path, s_AppDataBase) || !TK::CreateDir(path)) {
        return Fail(path);
    }
    if (!Append(path, L"Tastiro") || !TK::CreateDir(path))
        return Fail(path);
    return 1;
}

int GetPathIniFile(wchar_t* path)
{
    // The && keeps Append away from a buffer that is null or already emptied.
    return GetPathAppData(path) && Append(path, L"tastiro.ini");
}

int GetPathDefaultUser(wchar_t* path)
{
    return GetPathAppData(path) && Append(path, L"User");
}

int GetPathProgram(wchar_t* path)
{
    if (!path)
        return 0;
    if (!s_Program.empty())
        return CopyPath(path, s_Program);
    if (!TK::GetPathToExeW(path))
        return Fail(path);
    PathRemoveBackslashW(path);
    return 1;
}

int GetPathSkinFile(wchar_t* path, const wchar_t* name)
{
    return ProgramFile(path, L"Skin", name, L".skn");
}

int GetPathKeyboardFile(wchar_t* path, const wchar_t* name)
{
    return ProgramFile(path, L"Data", name, L".kbd");
}

int GetPathSceneFile(wchar_t* path, const wchar_t* name)
{
    return ProgramFile(path, L"Data", name, L".wrd");
}

int GetPathLanguageFile(wchar_t* path, const wchar_t* name)
{
    return ProgramFile(path, L"Language", name, L".ini");
}

int GetPathLanguageIcon(wchar_t* path, const wchar_t* name)
{
    return ProgramFile(path, L"Language", name, L".ico");
}

int GetPathDefaultAvatar(wchar_t* path)
{
    return ProgramFile(path, L"Avatars", L"1-Heart", L".ico");
}

int GetAppVersion(wchar_t* out)
{
    if (!out)
        return 0;
    // Cleared here because a failure below empties only exe, not the caller's text.
    out[0] = 0;
    wchar_t exe[MAX_PATH];
    if (!GetPathProgram(exe) || !Append(exe, L"tastiro.exe"))
        return 0;
    TK::GetAppVer(exe, out);
    return 1;
}

void SetAppFolders(const wchar_t* appDataBase, const wchar_t* program)
{
    s_AppDataBase = appDataBase ? appDataBase : L"";
    s_Program = program ? program : L"";
    // "C:\App\\" becomes "C:\App"; a text of separators alone becomes empty and so selects the
    // real folder again.
    while (!s_Program.empty() && (s_Program.back() == L'\\' || s_Program.back() == L'/'))
        s_Program.pop_back();
}
