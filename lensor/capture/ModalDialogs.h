#pragma once
// The modal dialogs open in the process (Windows only). The exit ends each
// of them with WM_QUIT before it tears the windows down; a new capture
// cancels them instead, because a dialog's loop passes WM_QUIT on to the
// loop below it, which would end the program.

#include <windows.h>

namespace ModalDialogs {

void Enter(HWND dialog);
void Leave(HWND dialog);
// Posts WM_QUIT to every open modal dialog and forgets them.
void QuitAll();
// Cancels every open modal dialog, as its Cancel button would.
void CancelAll();

}  // namespace ModalDialogs
