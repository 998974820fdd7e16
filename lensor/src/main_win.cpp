// Lensor's entry: the display values come first, then the application.
#include <windows.h>

#include "OrlekApp.h"
#include "uikit/DisplaySetup.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    uikit::SetUpDisplay();
    COrlekApp app;
    return app.Run();
}
