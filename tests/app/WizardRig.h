// What the wizard and user-dialog tests share: an application on fresh
// application-data folders and the staged program folder (languages,
// keyboards, scenes, skins, pictures), its Guest user loaded; and a
// dialog saved as a PNG when TASTIRO_SHOTS names a host folder.
// The dialogs only read the program folder; a whole start-up writes into
// it (the own-lesson folders), so it gets a copy.
#pragma once

#include "tests/app/UserFixtures.h"
#include "tests/support/LayoutSimulator.h"

#include "app/core/TastiroApp.h"

#include "tkbase/Platform.h"

#include <string>

namespace TKTest {

class CWizardRig {
public:
    // With `whole`, a copy of the program folder for a whole start-up.
    explicit CWizardRig(bool whole = false);
    ~CWizardRig();
    CWizardRig(const CWizardRig&) = delete;
    CWizardRig& operator=(const CWizardRig&) = delete;

    // The settings file made, the Guest user loaded, the options' language.
    void StartApp();
    CTastiroApp& App() { return m_App; }
    CTastiroDoc& Doc() { return *m_App.GetDoc(); }
    const CAppFolders& Folders() const { return m_Folders; }

private:
    CLayoutSimulator m_Layouts;
    CAppFolders m_Folders;
    CTastiroApp m_App;
};

// The window as the screen shows it into $TASTIRO_SHOTS/<name>.png.
void Shoot(HWND window, const std::wstring& name);

// Messages of this thread for `ms` milliseconds.
void Settle(DWORD ms = 150);

} // namespace TKTest
