#pragma once
// The previews on the desktop. They outlive the overlay that made them: a
// new capture leaves the earlier previews on screen, and the process runs
// on while any is shown. UI thread only.

#include <windows.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "ShotPreviewDlg.h"

class CShotPreviewList {
public:
    // The list of this process.
    static CShotPreviewList& Process();

    // The overlay's preview ending: the previews no longer shown go, and a
    // new one shows the image at the corner without taking the activation.
    // When there is nothing to show at all, the process ends.
    void Open(uikit::PixelImage image, POINT screenTopLeft);
    // Destroys the previews that are no longer shown.
    void DropHidden();
    // Destroys every preview (the process ends).
    void ReleaseAll();

    std::size_t Count() const { return m_previews.size(); }
    CShotPreviewDlg* Latest() const { return m_previews.empty() ? nullptr : m_previews.back().get(); }

private:
    std::vector<std::unique_ptr<CShotPreviewDlg>> m_previews;
};
