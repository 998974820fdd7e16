#include "SaveDialog.h"

#include "ModalDialogs.h"
#include "uikit/SaveFileDialog.h"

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
    return uikit::AskSavePath(owner, u"png文件(*.png)\0*.png\0", u"请选择要保存的.png文件", folder, defaultName, Hook);
}

}  // namespace capture
