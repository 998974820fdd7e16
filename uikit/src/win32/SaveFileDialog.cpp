/*
 * Shows the system Save As dialog with comdlg32 loaded at run time, and returns the chosen path,
 * or empty on cancel or failure.
 */
#include "uikit/SaveFileDialog.h"

#include <vector>

#include "KoCommon/SystemLibrary.h"
#include "KoCommon/Win32Wide.h"

namespace uikit {

namespace {

bool AskSaveFileName(OPENFILENAMEW& dialog) {
    // Loaded once, by whichever thread asks first; kept for the process.
    static const auto getSaveFileName =
        FindFunction<decltype(&::GetSaveFileNameW)>(::LoadLibraryW(L"comdlg32.dll"), "GetSaveFileNameW");
    return getSaveFileName && getSaveFileName(&dialog);
}

}  // namespace

std::u16string AskSavePath(HWND owner, const char16_t* filter, const char16_t* title,
                           const std::u16string& folder, const std::u16string& defaultName, LPOFNHOOKPROC hook) {
    // Zero-filled, and the name is copied with at most size − 1 characters, so the buffer always
    // ends in a NUL.
    std::vector<char16_t> file(MAX_PATH * 2, u'\0');
    defaultName.copy(file.data(), file.size() - 1);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = AsWide(filter);
    ofn.lpstrFile = reinterpret_cast<wchar_t*>(file.data());
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    // An empty folder leaves the start folder to the system.
    ofn.lpstrInitialDir = folder.empty() ? nullptr : AsWide(folder);
    ofn.lpstrTitle = AsWide(title);
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_ENABLESIZING | (hook ? OFN_ENABLEHOOK : 0);
    ofn.lpfnHook = hook;
    // Empty when the function is missing, the user cancels, or the dialog fails.
    if (!AskSaveFileName(ofn)) return {};
    // The path runs up to the first NUL in the buffer.
    return std::u16string(file.data());
}

}  // namespace uikit
