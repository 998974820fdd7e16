#pragma once
// A capture floated on the desktop where it was taken: a borderless,
// topmost picture with a taskbar button and a blue halo (its shadow
// window). Dragged with the left button; the right button opens its menu:
// close (ends the process), copy, save as PNG, halo on or off.

#include <windows.h>

#include <memory>

#include "uikit/DibImage.h"
#include "uikit/KoDialog.h"
#include "uikit/KoShadowDlg.h"
#include "uikit/Pixels.h"
#include "uikit/VoMenuDlg.h"

class CShotPreviewDlg : public uikit::CKoDialog {
public:
    static constexpr int kTemplate = 131;
    static constexpr uikit::ColorRef kHaloColour = uikit::Rgb(0, 153, 255);

    CShotPreviewDlg();
    ~CShotPreviewDlg() override;

    // The picture (opaque) and where its top-left corner goes on the screen.
    void SetImage(uikit::PixelImage image, POINT screenTopLeft);
    // Creates the hidden window (template 131, no parent); without an image
    // it closes again at once.
    bool Create();
    // Draws the picture and pushes it to the screen.
    void Render();

    HWND ShadowWindow() const { return m_pShadow ? m_pShadow->GetSafeHwnd() : nullptr; }
    HWND MenuWindow() const { return m_menu.GetSafeHwnd(); }

protected:
    BOOL OnInitDialog() override;
    void OnLButtonDown(UINT flags, POINT pt) override;
    bool OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void BuildMenu();
    void OnMenu(int command);
    void CloseAndExit();
    void Copy();
    void Save();
    void SwitchShadow();
    void CreateShadow();

    uikit::PixelImage m_image;
    POINT m_topLeft{0, 0};
    SIZE m_size{320, 180};
    std::unique_ptr<uikit::CKoShadowDlg> m_pShadow;
    uikit::VoMenuDlg m_menu;
    uikit::CDibImage m_frame;
};
