#pragma once
// What the main dialog needs from the capture overlay, so that the shell
// does not depend on the overlay's classes: the application wires these
// once at start-up (CaptureModule_win.cpp).

#include <functional>
#include <memory>

#include "uikit/KoDialog.h"

struct CaptureModule {
    // A new overlay, created (template 131, no parent: the screen is grabbed
    // meanwhile) and rendered; null when it cannot be made.
    std::function<std::unique_ptr<uikit::CKoDialog>()> openOverlay;
    // Posts WM_QUIT to every open modal dialog of the program.
    std::function<void()> quitModalDialogs;
    // Cancels every open modal dialog of the program.
    std::function<void()> cancelModalDialogs;
    // Releases what outlives an overlay: tool objects, result windows, kept previews.
    std::function<void()> releaseProcessObjects;
};

// The capture module of this program.
CaptureModule MakeCaptureModule();
