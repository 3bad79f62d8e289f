/*
 * Builds the application for dialog tests and takes pictures of its windows. The constructor
 * chooses the program folder first, since StartApp then loads the settings, the user and the
 * language in that order. Shoot draws and settles a window before capturing the screen.
 */
#include "tests/app/WizardRig.h"

#include "tests/app/MainSkin.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/GuiTest.h"
#include "tests/support/TestText.h"
#include "tests/support/UnixCommand.h"

#include "app/core/AppPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace TKTest {

CWizardRig::CWizardRig(bool whole)
{
    if (whole) {
        EXPECT_TRUE(CopyProgramFolder(m_Folders.Program()));
        return;
    }
    std::wstring program = GetProgramFolder();
    // The folder's path ends in a backslash, which is dropped before the path is passed on.
    program.pop_back();
    SetAppFolders(m_Folders.Base().c_str(), program.c_str());
}

CWizardRig::~CWizardRig() {}

void CWizardRig::StartApp()
{
    m_App.CreateDocument();
    m_App.InitIniFile();
    const std::wstring user = m_App.GetIniValue("User");
    m_App.LoadUser(user.c_str());
    m_App.LoadLanguage(m_App.GetLanguageName());
}

void Shoot(HWND window, const std::wstring& name)
{
    const char* folder = std::getenv("TASTIRO_SHOTS");
    if (!folder || !*folder)
        return;
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Settle(300);
    RECT r = {};
    GetWindowRect(window, &r);
    // The crop is width x height + left + top: a window from (10, 20) to (410, 320) gives
    // "400x300+10+20".
    const std::string crop = std::to_string(r.right - r.left) + "x" +
                             std::to_string(r.bottom - r.top) + "+" + std::to_string(r.left) +
                             "+" + std::to_string(r.top);
    const std::string file = std::string(folder) + "/" + Narrow(name) + ".png";
    RunUnixCommand({"sh", "-c", "xwd -root -display \"$DISPLAY\" | /usr/bin/convert xwd:- -crop " +
                                    crop + " +repage '" + file + "'"});
}

void Settle(DWORD ms)
{
    // The condition is never met, so messages are pumped for the full time.
    PumpUntil([] { return false; }, ms);
}

} // namespace TKTest
