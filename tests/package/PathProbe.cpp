// Helper of the portable-zip test, run from a copy of the program folder
// with that folder as its argument: the program's paths must lead into the
// folder it runs from and find the data there. Exit code 0 when they do;
// 3 when the program folder is another, 4 when the language file, 5 when
// the picture, 6 when the version is not found there; 2 on a bad command
// line.
#include "app/core/AppPaths.h"

#include "tkbase/Platform.h"

#include <shellapi.h>

#include <string>

namespace {

bool Exists(const wchar_t* path)
{
    return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

int main()
{
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 2)
        return 2;
    wchar_t path[MAX_PATH];
    if (!GetPathProgram(path) || std::wstring(path) != argv[1])
        return 3;
    if (!GetPathLanguageFile(path, L"English") || !Exists(path))
        return 4;
    if (!GetPathDefaultAvatar(path) || !Exists(path))
        return 5;
    wchar_t version[TK::VERSION_TEXT_SIZE];
    if (!GetAppVersion(version) || !version[0])
        return 6;
    return 0;
}
