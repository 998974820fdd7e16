// The capture overlay and the modal-dialog list, wired into the main dialog.
#include "CaptureModule.h"

#include "KoCommon/KoUI.h"
#include "MathOcrViewDlg.h"
#include "ModalDialogs.h"
#include "ShotPreviewList.h"
#include "VoScreenshotDlg.h"

namespace {

constexpr int kQuickCalculation = 3;  // the recognition kind of the quick-calculation button

void OpenQuickCalculation(uikit::PixelImage image, POINT corner) {
    std::unique_ptr<CMathOcrViewDlg>& slot = CMathOcrViewDlg::Slot();
    slot = std::make_unique<CMathOcrViewDlg>();
    CMathOcrViewDlg::SetImage(std::move(image), corner.x, corner.y);
    if (slot->Create()) slot->Show();
    else KoUI::MainMenu(KoUI::MainMenu_Exit);  // nothing would ever end the process
}

void Recognize(int kind, uikit::PixelImage image, POINT corner) {
    if (kind == kQuickCalculation) OpenQuickCalculation(std::move(image), corner);
    else KoUI::MainMenu(KoUI::MainMenu_Exit);  // no window for text recognition yet
}

}  // namespace

CaptureModule MakeCaptureModule() {
    CaptureModule module;
    CVoScreenshotDlg::SetHandOvers({[](uikit::PixelImage image, POINT corner) {
                                        CShotPreviewList::Process().Open(std::move(image), corner);
                                    },
                                    &Recognize});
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
        CShotPreviewList::Process().ReleaseAll();
        CMathOcrViewDlg::Slot().reset();
    };
    return module;
}
