// The capture overlay and the modal-dialog list, wired into the main dialog.
#include "CaptureModule.h"

#include "ModalDialogs.h"
#include "VoScreenshotDlg.h"

CaptureModule MakeCaptureModule() {
    CaptureModule module;
    module.openOverlay = []() -> std::unique_ptr<uikit::CKoDialog> {
        auto overlay = std::make_unique<CVoScreenshotDlg>();
        if (!overlay->Create(CVoScreenshotDlg::kTemplate, nullptr)) return nullptr;
        overlay->Render();
        return overlay;
    };
    module.quitModalDialogs = &ModalDialogs::QuitAll;
    module.cancelModalDialogs = &ModalDialogs::CancelAll;
    return module;
}
