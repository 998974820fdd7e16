/*
 * Lays out a fixed-size confirm dialog from base sizes at a given scale: a shadow border, a close
 * box, a picture beside a text band, and two buttons. It also chooses where the window goes on
 * screen.
 */
#include "uikit/YesOrNotLayout.h"

#include "uikit/UiScale.h"

namespace uikit {

using UiScale::Odd;
using UiScale::Round;

YesOrNotLayout::YesOrNotLayout(double scale) {
    const auto s = [scale](int n) { return Round(n, scale); };
    shadow = s(7);
    // The shadow width is added on every side, so the panel keeps its scaled 340 by 160 inside the
    // shadow.
    window = UiSize{s(340) + 2 * shadow, s(160) + 2 * shadow};
    panel = UiRect{shadow, shadow, window.width - shadow, window.height - shadow};
    const int box = Odd(33, scale);
    // A square in the panel's top-right corner, just inside the shadow.
    closeBox = UiRect{window.width - shadow - box, shadow, window.width - shadow, shadow + box};
    closeGlyph = Odd(21, scale);
    textBand = UiRect{shadow + s(90), shadow + s(35), shadow + s(90) + s(230), shadow + s(35) + s(80)};
    const int pictureSide = s(32);
    const int pictureLeft = shadow + s(40);
    // The picture is centred vertically against the text band, whatever the band's scaled height.
    const int pictureTop = textBand.top + (textBand.Height() - pictureSide) / 2;
    picture = UiRect{pictureLeft, pictureTop, pictureLeft + pictureSide, pictureTop + pictureSide};
    const int buttonTop = shadow + s(127);
    okButton = UiRect{shadow + s(184), buttonTop, shadow + s(184) + s(70), buttonTop + s(25)};
    cancelButton = UiRect{shadow + s(262), buttonTop, shadow + s(262) + s(70), buttonTop + s(25)};
}

// Centres the window on a visible parent when the result lies wholly in the work area. Otherwise
// it centres on the work area.
UiPoint PlaceYesOrNot(const UiRect* visibleParent, UiSize window, const UiRect& workArea) {
    if (visibleParent) {
        const UiPoint at{visibleParent->left + (visibleParent->Width() - window.width) / 2,
                         visibleParent->top + (visibleParent->Height() - window.height) / 2};
        // The left and top tests are strict and against zero, not against the work area's left and
        // top.
        if (at.x > 0 && at.y > 0 && at.x + window.width <= workArea.right && at.y + window.height <= workArea.bottom)
            return at;
    }
    return UiPoint{workArea.left + (workArea.Width() - window.width) / 2,
                   workArea.top + (workArea.Height() - window.height) / 2};
}

}  // namespace uikit
