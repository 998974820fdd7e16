#pragma once
// The save dialogs of the program (Windows only).

#include <windows.h>

#include <string>

namespace capture {

// Asks for a file name, starting in folder (none: the system's choice) with
// defaultName filled in; filter: description and pattern pairs, each ending
// in NUL. Empty when the user cancels. While it is open the dialog is on the
// application's list of modal dialogs, so that an exit ends it.
std::u16string AskSavePath(HWND owner, const std::u16string& folder, const std::u16string& defaultName,
                           const char16_t* filter, const char16_t* title);

// The save dialog of a capture: PNG files.
std::u16string AskPngPath(HWND owner, const std::u16string& folder, const std::u16string& defaultName);

}  // namespace capture
