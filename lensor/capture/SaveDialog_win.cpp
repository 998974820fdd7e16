#include "SaveDialog.h"

#include <commdlg.h>

#include <vector>

#include "ModalDialogs.h"
#include "KoCommon/Win32Wide.h"

namespace capture {

namespace {

// The hook sees the dialog's child; its parent is the dialog itself.
UINT_PTR CALLBACK Hook(HWND child, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) ModalDialogs::Enter(::GetParent(child));
    if (message == WM_DESTROY) ModalDialogs::Leave(::GetParent(child));
    return 0;
}

}  // namespace

std::u16string AskPngPath(HWND owner, const std::u16string& folder, const std::u16string& defaultName) {
    std::vector<char16_t> file(MAX_PATH * 2, u'\0');
    defaultName.copy(file.data(), file.size() - 1);
    // Filter pairs end with NUL; the list with a second one.
    static const char16_t filter[] = u"png文件(*.png)\0*.png\0";
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = AsWide(filter);
    ofn.lpstrFile = reinterpret_cast<wchar_t*>(file.data());
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = folder.empty() ? nullptr : AsWide(folder);
    ofn.lpstrTitle = AsWide(u"请选择要保存的.png文件");
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING;
    ofn.lpfnHook = Hook;
    if (!::GetSaveFileNameW(&ofn)) return {};
    return std::u16string(file.data());
}

}  // namespace capture
