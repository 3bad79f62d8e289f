// Entry point of Tastiro.exe: the whole run is the application object's.
#include "app/core/TastiroApp.h"

#include "tkbase/Platform.h"

namespace {

// The one application object, for the whole run.
CTastiroApp theApp;

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    return theApp.InitInstance(instance, previous, commandLine, show);
}
