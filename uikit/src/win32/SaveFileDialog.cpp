#include "uikit/SaveFileDialog.h"

#include "KoCommon/SystemLibrary.h"

namespace uikit {

bool AskSaveFileName(OPENFILENAMEW& dialog) {
    // Loaded once, by whichever thread asks first; kept for the process.
    static const auto getSaveFileName =
        FindFunction<decltype(&::GetSaveFileNameW)>(::LoadLibraryW(L"comdlg32.dll"), "GetSaveFileNameW");
    return getSaveFileName && getSaveFileName(&dialog);
}

}  // namespace uikit
