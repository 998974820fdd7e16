// The capture overlay and the modal-dialog list, wired into the main dialog.
#include "CaptureModule.h"

#include "KoCommon/KoUI.h"

#include "MathOcrViewDlg.h"
#include "ModalDialogs.h"
#include "OcrViewDlg.h"
#include "ShotPreviewList.h"
#include "VoScreenshotDlg.h"

namespace {

// The recognition kinds of the overlay's buttons (ToolbarButtons.cpp).
constexpr int kKindPrinted = 0, kKindHandwriting = 1, kKindNumbers = 2, kKindTranslate = 7;
constexpr int kKindQuickCalc = 3;

// The overlay's recognition ending: the window of the kind takes the picture.
void OpenRecognition(int kind, uikit::PixelImage image, POINT corner) {
    switch (kind) {
        case kKindPrinted:
        case kKindHandwriting:
        case kKindNumbers:
        case kKindTranslate: COcrViewDlg::Open(kind, std::move(image), corner); return;
        case kKindQuickCalc: CMathOcrViewDlg::Open(std::move(image), corner); return;
        default: KoUI::MainMenu(KoUI::MainMenu_Exit); return;
    }
}

// The result windows' process-wide slots.
void ReleaseRecognitionWindows() {
    COcrViewDlg::ReleaseSlot();
    CMathOcrViewDlg::ReleaseSlot();
}

}  // namespace

CaptureModule MakeCaptureModule() {
    CaptureModule module;
    CVoScreenshotDlg::SetHandOvers({[](uikit::PixelImage image, POINT corner) {
                                        CShotPreviewList::Process().Open(std::move(image), corner);
                                    },
                                    &OpenRecognition});
    module.openOverlay = []() -> std::unique_ptr<uikit::CKoDialog> {
        CShotPreviewList::Process().DropHidden();  // the previous overlay has just gone
        auto overlay = std::make_unique<CVoScreenshotDlg>();
        if (!overlay->Create(CVoScreenshotDlg::kTemplate, nullptr)) return nullptr;
        overlay->Render();
        return overlay;
    };
    module.quitModalDialogs = &ModalDialogs::QuitAll;
    module.cancelModalDialogs = &ModalDialogs::CancelAll;
    module.releaseProcessObjects = [] {
        ReleaseRecognitionWindows();
        CShotPreviewList::Process().ReleaseAll();
    };
    return module;
}
