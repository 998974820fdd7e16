#pragma once
// The save dialog of a capture (Windows only).

#include <windows.h>

#include <string>

namespace capture {

// Asks for a PNG file name, starting in folder (none: the system's choice)
// with defaultName filled in. Empty when the user cancels. While it is open
// the dialog is on the application's list of modal dialogs, so that an exit
// ends it.
std::u16string AskPngPath(HWND owner, const std::u16string& folder, const std::u16string& defaultName);

}  // namespace capture
