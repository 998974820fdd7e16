#pragma once
// Sizes and placement of the yes/no dialog at a given UI scale.

#include "uikit/Geometry.h"

namespace uikit {

struct YesOrNotLayout {
    int shadow = 0;     // shadow band on every side
    UiSize window;
    UiRect panel;       // the window minus the shadow band
    UiRect closeBox;    // square, odd side
    int closeGlyph = 0; // side of the cross, odd
    UiRect picture;     // left of the question
    UiRect textBand;    // the question is wrapped to its width and centred in its height
    UiRect okButton;
    UiRect cancelButton;

    explicit YesOrNotLayout(double scale);
};

// Centred on the parent's rectangle when the parent is shown and the
// result lies inside the work area (and right of and below its origin);
// otherwise centred in the work area.
UiPoint PlaceYesOrNot(const UiRect* visibleParent, UiSize window, const UiRect& workArea);

}  // namespace uikit
