#include "app/core/HelpFile.h"

#include "app/core/AppPaths.h"

#include <shlwapi.h>

#include <string>

namespace {

// The viewer with its contents, opened at the topic of the address.
enum { HH_DISPLAY_TOC_COMMAND = 1 };

// HTML Help's HtmlHelpW, from the control its registered class names (so the
// program imports no library of HTML Help); null when it is not installed.
typedef HWND(WINAPI* HtmlHelpProc)(HWND owner, const wchar_t* file, UINT command, DWORD_PTR data);

HtmlHelpProc HtmlHelpFunction()
{
    static HMODULE s_hModule; // kept for the rest of the run
    static HtmlHelpProc s_pProc;
    if (s_hModule)
        return s_pProc;
    wchar_t path[MAX_PATH] = L"hhctrl.ocx";
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT,
                      L"CLSID\\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\\InprocServer32", 0,
                      KEY_READ, &key) == ERROR_SUCCESS) {
        wchar_t value[MAX_PATH] = {};
        DWORD size = sizeof(value) - sizeof(wchar_t);
        DWORD type = 0;
        if (RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value),
                             &size) == ERROR_SUCCESS &&
            (type == REG_SZ || type == REG_EXPAND_SZ))
            ExpandEnvironmentStringsW(value, path, MAX_PATH);
        RegCloseKey(key);
    }
    s_hModule = LoadLibraryW(path);
    if (s_hModule)
        s_pProc = reinterpret_cast<HtmlHelpProc>(
            reinterpret_cast<void*>(GetProcAddress(s_hModule, "HtmlHelpW")));
    return s_pProc;
}

HWND ShowWithHtmlHelp(const wchar_t* topic)
{
    HtmlHelpProc help = HtmlHelpFunction();
    return help ? help(GetDesktopWindow(), topic, HH_DISPLAY_TOC_COMMAND, 0) : nullptr;
}

HelpHandler s_pHelp = &ShowWithHtmlHelp;

} // namespace

int ShowHelpPage(const wchar_t* page)
{
    wchar_t path[MAX_PATH];
    if (!page || !GetPathProgram(path) || !PathAppendW(path, L"Tastiro.chm::"))
        return 0;
    const std::wstring topic = std::wstring(path) + L"/" + page;
    return s_pHelp(topic.c_str()) ? 1 : 0;
}

HelpHandler SetHelpHandler(HelpHandler handler)
{
    const HelpHandler previous = s_pHelp;
    s_pHelp = handler ? handler : &ShowWithHtmlHelp;
    return previous;
}
