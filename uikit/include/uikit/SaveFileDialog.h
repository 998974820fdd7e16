#pragma once
// The system's save-file dialog. Its library, and the common controls that
// come with it, load at the first use instead of at the program's start;
// when the library cannot be loaded the dialog counts as cancelled.

#include <windows.h>

#include <commdlg.h>

namespace uikit {

// As GetSaveFileNameW: true when the user chose a file.
bool AskSaveFileName(OPENFILENAMEW& dialog);

}  // namespace uikit
