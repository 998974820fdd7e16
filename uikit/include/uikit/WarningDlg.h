#pragma once
// The warning toast: a borderless panel with a round notice picture and one
// line of text, shown beside the mouse pointer. It serves KoUI::Warning:
// transient (mode 1: no focus, gone after 1300 ms) or sticky (activated,
// gone when it loses activation). Made once, hidden, and reused.

#include <string>

#include "uikit/DibImage.h"
#include "uikit/KoDialog.h"
#include "uikit/Pixels.h"
#include "uikit/ShadowFramePainter.h"
#include "uikit/WarningLayout.h"

namespace uikit {

struct WarningStyle {
    int pictureResource;  // PNG
    bool onRedDisc;       // the picture is drawn over a red disc
    int panelOpacity;     // of 255
    int dialogTemplate;   // the program's popup template
};

class CWarningDlg : public CKoDialog {
public:
    static constexpr WarningStyle kLensorStyle{847, true, 230, 131};
    static constexpr WarningStyle kKeyflashStyle{651, false, 240, 103};
    static constexpr UINT_PTR kHideTimer = 1;
    static constexpr UINT kTransientMilliseconds = 1300;

    explicit CWarningDlg(WarningStyle style = kLensorStyle);

    // Creates the hidden toast (the style's template, no parent); it registers
    // itself as the target of KoUI::Warning.
    bool Create();
    // What message 1249 does: replaces whatever is shown.
    void Show(const std::u16string& text, int mode);
    void Hide();

    const std::u16string& Text() const { return m_strText; }

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnActivate(UINT state, HWND other) override;
    bool OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    static void PostWarning(const char16_t* text, int mode, void* context);
    void ReadWorkArea();
    void Paint();

    WarningStyle m_style;
    WarningLayout m_layout;
    UiRect m_rcWorkArea;
    PixelImage m_picture;
    std::u16string m_strText;
    CDibImage m_image;
    ShadowFramePainter m_shadow;
};

}  // namespace uikit
