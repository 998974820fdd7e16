#pragma once
// The system's save-file dialog. Its library, and the common controls that
// come with it, load at the first use instead of at the program's start;
// when the library cannot be loaded the dialog counts as cancelled.

#include <windows.h>

#include <commdlg.h>

#include <string>

namespace uikit {

// Asks for a file name to save to, starting in folder (empty: the system's
// choice) with defaultName filled in. filter is a list of NUL-ended pairs
// ended by a second NUL. A hook, when given, sees the dialog's messages.
// Empty when the user cancels.
std::u16string AskSavePath(HWND owner, const char16_t* filter, const char16_t* title,
                           const std::u16string& folder, const std::u16string& defaultName,
                           LPOFNHOOKPROC hook = nullptr);

}  // namespace uikit
