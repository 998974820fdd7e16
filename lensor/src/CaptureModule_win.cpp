// The capture overlay and the modal-dialog list, wired into the main dialog.
#include "CaptureModule.h"

#include "ModalDialogs.h"
#include "ShotPreviewList.h"
#include "VoScreenshotDlg.h"

CaptureModule MakeCaptureModule() {
    CaptureModule module;
    CVoScreenshotDlg::SetHandOvers({[](uikit::PixelImage image, POINT corner) {
                                        CShotPreviewList::Process().Open(std::move(image), corner);
                                    },
                                    nullptr});
    module.openOverlay = []() -> std::unique_ptr<uikit::CKoDialog> {
        CShotPreviewList::Process().DropHidden();  // the previous overlay has just gone
        auto overlay = std::make_unique<CVoScreenshotDlg>();
        if (!overlay->Create(CVoScreenshotDlg::kTemplate, nullptr)) return nullptr;
        overlay->Render();
        return overlay;
    };
    module.quitModalDialogs = &ModalDialogs::QuitAll;
    module.cancelModalDialogs = &ModalDialogs::CancelAll;
    module.releaseProcessObjects = [] { CShotPreviewList::Process().ReleaseAll(); };
    return module;
}
