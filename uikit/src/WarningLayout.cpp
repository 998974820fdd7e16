/*
 * Sizes a warning window, with margin, icon, text box and panel scaled from fixed base sizes, and
 * places it beside the mouse pointer within a work area.
 */
#include "uikit/WarningLayout.h"

#include "uikit/UiScale.h"

namespace uikit {

using UiScale::Even;
using UiScale::Round;

WarningLayout::WarningLayout(double scale) : m_scale(scale) {
    margin = Round(7, scale);
    iconSize = Even(26, scale);
    window = UiSize{2 * margin + Round(220, scale), 2 * margin + Even(32, scale)};
    // This text width makes FitText give back the same window width the line above set, 2 × margin
    // plus the scaled 220.
    FitText(Round(220, scale) - Round(15, scale) - iconSize - Round(7, scale) - Round(15, scale));
}

void WarningLayout::FitText(int textWidth) {
    const int iconGap = Round(7, m_scale);
    const int pad = Round(15, m_scale);
    // The window grows or shrinks to fit the given text width; the height is left as it is.
    window.width = textWidth + 2 * margin + pad + iconSize + iconGap + pad;
    icon = UiPoint{margin + iconGap, (window.height - iconSize) / 2};
    text = UiRect{margin + pad + iconSize + iconGap, margin, window.width - margin - pad, window.height - margin};
    panel = UiRect{margin, margin, window.width - margin, window.height - margin};
}

UiPoint PlaceWarning(UiPoint pointer, UiSize window, const UiRect& workArea, double scale) {
    const int gap = Round(15, scale);
    UiPoint at{pointer.x + gap, pointer.y};
    // The window sits a gap to the right of the pointer, and flips to its left when it would cross
    // the work area's right edge. It flips above the pointer when it would cross the bottom. The
    // left and top edges are not checked.
    if (pointer.x + window.width + gap + 1 > workArea.right) at.x = pointer.x - window.width - gap;
    if (pointer.y + window.height > workArea.bottom) at.y = pointer.y - window.height;
    return at;
}

}  // namespace uikit
