/*
 * Computes every rectangle of Keyflash's window from its sizes at scale 1, multiplied by the UI
 * scale. Hit tests and the choice of glyph resource are answered from these rectangles.
 */
#include "KeyflashLayout.h"

#include "uikit/UiScale.h"

using uikit::UiPoint;
using uikit::UiRect;
namespace UiScale = uikit::UiScale;

namespace {

constexpr int kPlainGlyph = 21;

}  // namespace

KeyflashLayout::KeyflashLayout(double scale)
{
    // Every size is scaled from its value at scale 1; the button edge and the glyph use
    // UiScale::Odd instead of Round.
    auto s = [scale](int n) { return UiScale::Round(n, scale); };
    width = s(380);
    height = s(200);
    shadow = s(7);
    buttonEdge = UiScale::Odd(33, scale);
    glyph = UiScale::Odd(kPlainGlyph, scale);
    // Buttons are laid out from the right edge inward: close at the corner, minimise one edge to
    // its left, both at the top.
    closeButton = UiRect{width - buttonEdge, 0, width, buttonEdge};
    minimiseButton = UiRect{width - 2 * buttonEdge, 0, width - buttonEdge, buttonEdge};
    captionIcon = UiRect{s(4), s(5), s(4) + s(16), s(5) + s(16)};
    const int band = s(22);
    // The text band is centred vertically on the icon; at scale 1 the icon spans 5 to 21 and the
    // 22-pixel band spans 2 to 24.
    const int bandTop = captionIcon.top + (captionIcon.Height() - band) / 2;
    captionText = UiRect{s(4 + 16 + 6), bandTop, minimiseButton.left, bandTop + band};
    captionStrip = s(30);
    percent = UiRect{s(40), s(55), width - s(40), s(120)};
    status = UiRect{0, height - s(45), width, height};
    track = UiRect{s(40), s(125), width - s(40), s(125) + s(3)};
    // The fill starts with zero width at the track's left; UpdateDisplay widens it.
    emptyFill = UiRect{track.left, track.top, track.left, track.bottom};
}

KeyflashLayout::Button KeyflashLayout::HitButton(UiPoint p) const
{
    if (closeButton.Contains(p))
        return CloseButton;
    if (minimiseButton.Contains(p))
        return MinimiseButton;
    return NoButton;
}

int KeyflashLayout::GlyphResource(Button button) const
{
    // The plain glyph set is chosen only when the scaled glyph comes out at exactly 21 pixels.
    const int base = glyph == kPlainGlyph ? 220 : 620;
    return base + (button == CloseButton ? 0 : 1);
}
