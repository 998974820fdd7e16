// Keyflash's entry: the display values come first, then the application.
#include <windows.h>

#include "KeyflashApp.h"
#include "uikit/DisplaySetup.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    uikit::SetUpDisplay();
    CKeyflashApp app;
    return app.Run();
}
