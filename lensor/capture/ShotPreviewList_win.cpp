/*
 * Keeps every preview window of the process, in the order they were opened, in one list reached
 * through Process. Open first drops the previews that are no longer shown, then builds, renders
 * and shows a new one without activating it. Destroying a list entry destroys its dialog.
 */
#include "ShotPreviewList.h"

#include <algorithm>
#include <utility>

#include "KoCommon/KoUI.h"

CShotPreviewList& CShotPreviewList::Process() {
    static CShotPreviewList list;
    return list;
}

void CShotPreviewList::Open(uikit::PixelImage image, POINT screenTopLeft) {
    DropHidden();
    auto preview = std::make_unique<CShotPreviewDlg>();
    // Read before the move below, because the image is no longer usable once it has been handed to
    // the preview.
    const bool empty = image.IsEmpty();
    preview->SetImage(std::move(image), screenTopLeft);
    if (empty || !preview->Create()) {
        // The overlay has gone without ending the process: no window would be left to end it.
        if (m_previews.empty()) KoUI::MainMenu(KoUI::MainMenu_Exit);
        // A preview that failed is not kept; the unique_ptr destroys it on return.
        return;
    }
    // The picture is drawn before the window is shown, so it never appears blank; SW_SHOWNA leaves
    // the focus where it was.
    preview->Render();
    ::ShowWindow(preview->GetSafeHwnd(), SW_SHOWNA);
    m_previews.push_back(std::move(preview));
}

void CShotPreviewList::DropHidden() {
    // Erase-remove: the hidden previews are moved to the end and then erased, and their dialogs
    // are destroyed along with them.
    m_previews.erase(std::remove_if(m_previews.begin(), m_previews.end(),
                                    [](const std::unique_ptr<CShotPreviewDlg>& p) { return !p->IsVisible(); }),
                     m_previews.end());
}

void CShotPreviewList::ReleaseAll() { m_previews.clear(); }
