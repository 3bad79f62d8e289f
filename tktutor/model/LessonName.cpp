#include "tktutor/model/LessonName.h"

#include "tkbase/Platform.h"

#include <cwchar>
#include <cwctype>

namespace TK {

namespace {

// A period is refused too: the lesson file's reader replaces what follows
// the last period with ".txt", so "v1.2" would be read from "v1.txt".
const wchar_t FORBIDDEN[] = L"\\/:*?\"<>|.";

bool IsDeviceName(const wchar_t* name)
{
    static const wchar_t* const devices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CLOCK$",
                                             L"CONIN$", L"CONOUT$"};
    for (const wchar_t* device : devices)
        if (_wcsicmp(name, device) == 0)
            return true;
    // COM1-COM9 and LPT1-LPT9 (COM0 and LPT0 are reserved as well).
    if (std::wcslen(name) == 4 && (_wcsnicmp(name, L"COM", 3) == 0 || _wcsnicmp(name, L"LPT", 3) == 0))
        return std::iswdigit(name[3]) != 0;
    return false;
}

} // namespace

int CheckLessonName(const wchar_t* folder, const wchar_t* name)
{
    if (!name || !*name)
        return LESSON_NAME_EMPTY;
    for (const wchar_t* p = name; *p; ++p)
        if (*p < 32 || std::wcschr(FORBIDDEN, *p))
            return LESSON_NAME_CHARS;
    const size_t length = std::wcslen(name);
    if (name[length - 1] == L' ')
        return LESSON_NAME_END;
    if (IsDeviceName(name))
        return LESSON_NAME_DEVICE;
    // folder + "\" + name + ".txt" and its terminator within MAX_PATH.
    const size_t folderLength = folder ? std::wcslen(folder) : 0;
    if (folderLength + 1 + length + 4 >= MAX_PATH)
        return LESSON_NAME_LONG;
    return LESSON_NAME_OK;
}

} // namespace TK
