// Helper of the save-kill test: loads the user "Saver" and saves it again
// and again, each save one generation further, until it is killed.
// Arguments: the application-data base folder, the program folder and the
// name of the shared memory holding a SaveLoopState.
#include "tests/app/SaveLoop.h"

#include "app/core/AppPaths.h"
#include "app/core/TastiroApp.h"

#include "tkbase/MsgBox.h"
#include "tkbase/Platform.h"

#include <shellapi.h>

namespace {

TKTest::SaveLoopState* s_pState = nullptr;

// No box may wait for a click here: it is counted for the test instead.
int CountBox(HWND, const wchar_t*, const wchar_t*, UINT)
{
    InterlockedIncrement(&s_pState->boxes);
    return IDNO;
}

} // namespace

int main()
{
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv || argc != 4)
        return 2;
    HANDLE mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, argv[3]);
    if (!mapping)
        return 3;
    s_pState = static_cast<TKTest::SaveLoopState*>(
        MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(TKTest::SaveLoopState)));
    if (!s_pState)
        return 4;
    TK::SetMsgBoxHandler(CountBox);

    SetAppFolders(argv[1], argv[2]);
    CTastiroApp app;
    app.CreateDocument();
    app.InitIniFile();
    if (!app.LoadUser(TKTest::SAVE_LOOP_NICK))
        return 5;
    long g = TKTest::GenerationOf(*app.GetDoc());
    if (g < 0)
        return 6;
    for (;;) {
        g = (g + 1) & 0xFFFF;
        TKTest::MarkGeneration(*app.GetDoc(), static_cast<unsigned short>(g));
        InterlockedExchange(&s_pState->started, g);
        if (!app.SaveUser())
            return 7;
        InterlockedExchange(&s_pState->done, g);
    }
}
