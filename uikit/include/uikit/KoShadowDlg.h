#pragma once
// The drop shadow of a borderless window: a separate layered window, owned
// by it, that paints a soft halo of s pixels around it. Mouse input passes
// through. It polls its owner every 20 ms and follows it: moves with it,
// hides and shows with it, also when the owner is minimised and restored.
// Where the halo needs a copy of the screen behind it (see
// CLayeredBackdrop), it steps aside while its owner moves and comes back
// once the owner has stood still.

#include "uikit/DibImage.h"
#include "uikit/KoDialog.h"
#include "uikit/LayeredBackdrop.h"
#include "uikit/Pixels.h"
#include "uikit/ShadowFramePainter.h"
#include "uikit/ShadowPlacement.h"

namespace uikit {

class CKoShadowDlg : public CKoDialog {
public:
    static constexpr UINT_PTR kFollowTimer = 2;
    static constexpr UINT kFollowMilliseconds = 20;

    CKoShadowDlg(HWND owner, int s, ColorRef colour);

    // Ignored unless both are positive; the window becomes 2 s larger each way.
    void SetOwnerSize(int width, int height);
    // Creates the window from the program's popup template, owned by the owner.
    bool Create(int dialogTemplate = 131);
    // Moves to the owner's top-left corner less (s, s) unless it is there.
    void Follow();

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;

private:
    void Track();  // one poll of the owner's state
    void Render();
    void ShowBeside();
    bool OwnerHasSettled();
    UiPoint Position() const;

    HWND m_owner;
    ColorRef m_colour;
    ShadowPlacement m_placement;
    ShadowFramePainter m_painter;
    CDibImage m_image;
    CLayeredBackdrop m_backdrop;
    UiPoint m_lastPosition;
    int m_nStillTicks = 0;
};

}  // namespace uikit
