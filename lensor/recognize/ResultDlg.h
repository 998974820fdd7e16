#pragma once
// The Win32 base of the two recognition result windows (OCR, Part 3.4;
// quick calculation, Part 3.5): what they share of their window. The image
// hand-over (private copy, client size at least 160 x 90 times the scale,
// busy icon 846, status "正在图片识别..."), the placement at the captured
// region's corner, the close button (29 x 29, top left at the screen's
// right edge), the shadow window (width 7), the dimmed painting with its
// status plate and blocks, and timer 6 (20 ms) repainting only the changed
// rectangles. The display state is a recognize::CResultView, the drawing a
// recognize::CResultRenderer; this class only connects them to the window.
// UI thread only.

#include <windows.h>

#include <memory>
#include <string>

#include "ResultRenderer.h"
#include "ResultTextPainter.h"
#include "ResultView.h"
#include "uikit/DibImage.h"
#include "uikit/KoDialog.h"
#include "uikit/KoShadowDlg.h"
#include "uikit/Pixels.h"

class CResultDlg : public uikit::CKoDialog {
public:
    static constexpr int kTemplate = 131;
    static constexpr UINT_PTR kRepaintTimer = 6;
    static constexpr UINT kRepaintMilliseconds = 20;
    static constexpr int kBusyIconResource = 846;
    static constexpr int kCloseGlyphResource = 849;
    static constexpr int kProgramIcon = 128;
    static constexpr int kStatusFont = 1;  // of the shared font set
    static constexpr const char16_t* kRecognisingText = u"正在图片识别...";
    static constexpr uikit::ColorRef kShadowColour = uikit::Rgb(0, 0, 0);

    CResultDlg();
    ~CResultDlg() override;

    // The hand-over's work on this window (the static SetImage of each
    // window calls it on the window in its slot): keeps the image as its
    // private copy, the screen position, the client size, loads the busy
    // icon and shows the status "正在图片识别...".
    void TakeImage(uikit::PixelImage image, int x, int y);
    // Creates the window from template 131 with no parent (hidden); OnInitDialog runs first.
    bool Create() { return CKoDialog::Create(kTemplate, nullptr); }
    // Shows the window without activating it, and paints it at once.
    void Show();

    recognize::CResultView& View() { return m_view; }
    const recognize::CResultView& View() const { return m_view; }
    HWND ShadowWindow() const { return m_pShadow ? m_pShadow->GetSafeHwnd() : nullptr; }
    // The window's frame as last rendered (for tests and the benchmark).
    const uikit::CDibImage& Frame() const { return m_frame; }

    // Timer 6's work: lays out a changed status, collects what changed,
    // renders it into the frame and invalidates only those rectangles.
    // Returns the damage it handled.
    recognize::Damage RepaintChanged();

protected:
    // The shared part of window creation: icons, style, close button,
    // shadow, position and client size (no activation), title, timer 6.
    // Derived windows call it first from OnInitDialog.
    void StartWindow(const std::u16string& title);
    // Stops timer 6 and releases the frame, the renderer and the shadow
    // (CloseView and the destructor).
    void ReleaseDrawing();
    // The close button's part of the mouse: the hot element when the point
    // is on it. True when it is.
    bool CloseButtonAt(POINT pt) const;
    // The rubber band to draw with the blocks, or null.
    virtual const uikit::UiRect* Band() const { return nullptr; }

    bool OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) override;

    recognize::CResultView m_view;
    bool m_bCloseArmed = false;  // the left button went down on the close button

private:
    void Paint();
    void LoadArt();
    void CreateShadow();

    uikit::CDibImage m_frame;
    recognize::ResultArt m_art;
    std::unique_ptr<recognize::CResultTextPainter> m_pText;
    std::unique_ptr<recognize::CResultRenderer> m_pRenderer;
    std::unique_ptr<uikit::CKoShadowDlg> m_pShadow;
};
