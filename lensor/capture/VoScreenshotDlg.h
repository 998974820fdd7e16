#pragma once
// The full-screen capture overlay: freezes the virtual screen, lets the user
// pick a region and ends the capture by copying, saving, previewing,
// recognising or cancelling. This class is the Win32 glue; selection,
// layout, input handling and drawing live in the portable classes it owns.

#include <windows.h>

#include <functional>
#include <memory>

#include "CaptureController.h"
#include "CaptureRenderer.h"
#include "uikit/DibImage.h"
#include "uikit/KoDialog.h"

namespace annotate {
class CAnnotationList;
class CTextEditBox;
class CToolPanels;
}  // namespace annotate

namespace capture {

// Where a picture goes when the overlay hands it over to another window.
// screenTopLeft is the selection's corner in screen coordinates.
struct CaptureHandOvers {
    std::function<void(uikit::PixelImage image, POINT screenTopLeft)> preview;
    std::function<void(int kind, uikit::PixelImage image, POINT screenTopLeft)> recognize;
};

}  // namespace capture

class CVoScreenshotDlg : public uikit::CKoDialog {
public:
    static constexpr UINT_PTR kHoverTimer = 6;     // 20 ms, armed by the application
    static constexpr UINT_PTR kActivateTimer = 7;  // 500 ms, armed by the application
    static constexpr UINT_PTR kTextTimer = 8;      // once, 1 ms after a key for the text tool
    static constexpr int kTemplate = 131;

    CVoScreenshotDlg();
    ~CVoScreenshotDlg() override;

    // Process-wide receivers of the preview and recognition endings; without
    // one, that ending simply ends the process.
    static void SetHandOvers(capture::CaptureHandOvers handOvers);

    // Draws the whole frame and repaints the window.
    void Render();

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnActivate(UINT state, HWND other) override;
    void OnMouseMove(UINT flags, POINT pt) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, POINT pt) override;
    void OnLButtonUp(UINT flags, POINT pt) override;
    void OnLButtonDblClk(UINT flags, POINT pt) override;
    void OnRButtonDown(UINT flags, POINT pt) override;
    bool PreTranslateMessage(MSG& msg) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    bool OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    class TextPainter;

    void LoadArt();  // the toolbar's icons, the badge and the panels' glyphs
    void MakeTools();
    void Flush();  // renders and repaints whatever changed
    void Paint();
    void Run(const capture::EndRequest& request);
    void Finish();
    void Save();
    void Recognize(int kind);
    void Preview();
    // The annotated selection for the window that takes over; closes the
    // overlay without ending the process.
    uikit::PixelImage TakeSelection();
    // Ends the overlay; with exit the whole process ends too.
    void Close(bool exit);
    POINT ScreenTopLeft() const;

    capture::Region m_screen;  // virtual screen, screen coordinates
    uikit::CDibImage m_frozen;
    uikit::CDibImage m_frame;
    capture::OverlayArt m_art;
    std::unique_ptr<TextPainter> m_pText;
    std::unique_ptr<annotate::CTextEditBox> m_pEditBox;
    std::unique_ptr<annotate::CAnnotationList> m_pAnnotations;
    std::unique_ptr<annotate::CToolPanels> m_pPanels;
    std::unique_ptr<capture::CCandidateList> m_pCandidates;
    std::unique_ptr<capture::CCaptureController> m_pController;
    std::unique_ptr<capture::CCaptureRenderer> m_pRenderer;
    bool m_bBusy = false;    // a modal dialog or a result window has taken over
    bool m_bClosed = false;
};
