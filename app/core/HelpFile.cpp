#include "app/core/HelpFile.h"

#include "app/core/AppPaths.h"

#include <htmlhelp.h>
#include <shlwapi.h>

#include <string>

namespace {

HWND ShowWithHtmlHelp(const wchar_t* topic)
{
    return HtmlHelpW(GetDesktopWindow(), topic, HH_DISPLAY_TOPIC, 0);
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
