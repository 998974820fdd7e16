/*
 * Keeps the list of open modal dialog windows that Enter and Leave maintain; QuitAll empties it at
 * once, while CancelAll leaves each entry in place until Leave is called for it.
 */
#include "ModalDialogs.h"

#include <algorithm>
#include <vector>

namespace ModalDialogs {

namespace {
// UI thread only, like the dialogs themselves.
std::vector<HWND>& Open() {
    static std::vector<HWND> dialogs;
    return dialogs;
}
}  // namespace

void Enter(HWND dialog) { Open().push_back(dialog); }

void Leave(HWND dialog) {
    auto& dialogs = Open();
    dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), dialog), dialogs.end());
}

void QuitAll() {
    for (HWND dialog : Open()) ::PostMessageW(dialog, WM_QUIT, 0, 0);
    Open().clear();
}

void CancelAll() {
    for (HWND dialog : Open()) ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace ModalDialogs
