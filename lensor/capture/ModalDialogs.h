#pragma once
// The modal dialogs open in the process (Windows only). The exit ends each
// of them with WM_QUIT before it tears the windows down.

#include <windows.h>

namespace ModalDialogs {

void Enter(HWND dialog);
void Leave(HWND dialog);
// Posts WM_QUIT to every open modal dialog and forgets them.
void QuitAll();

}  // namespace ModalDialogs
