#pragma once
// Freezing the screen and finding the windows on it (Windows only).

#include <windows.h>

#include "CandidateList.h"
#include "uikit/DibImage.h"

namespace capture {

// The virtual screen (all monitors) in screen coordinates, inclusive.
Region VirtualScreen();

// Copies the virtual screen into image (made W x H), alpha 255 everywhere.
// False when the system refuses the image; it then stays empty.
bool GrabScreen(const Region& screen, uikit::CDibImage& image);

// The visible top-level windows and their controls, ordered for detection.
CCandidateList EnumerateCandidates(const Region& screen);

}  // namespace capture
