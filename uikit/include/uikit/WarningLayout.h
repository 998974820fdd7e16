#pragma once
// Sizes and placement of the warning toast at a given UI scale: a panel
// with an icon and one line of text inside a margin that holds the shadow.

#include "uikit/Geometry.h"

namespace uikit {

struct WarningLayout {
    int margin = 0;    // shadow band on every side
    int iconSize = 0;  // square, even
    UiSize window;
    UiPoint icon;      // top-left of the icon
    UiRect text;       // one line, centred both ways
    UiRect panel;      // the window minus the margin

    // The layout of the empty toast (before any text is measured).
    explicit WarningLayout(double scale);
    // Widens the window for a text of the measured width.
    void FitText(int textWidth);

private:
    double m_scale;
};

// Where the toast goes beside the pointer: right of it and hanging down,
// flipped to the left or upwards where the work area would cut it.
UiPoint PlaceWarning(UiPoint pointer, UiSize window, const UiRect& workArea, double scale);

}  // namespace uikit
