#pragma once
// Where the popup menu opens: beside the mouse cursor, flipped to the left
// or upwards when it would leave the work area.

#include "uikit/Geometry.h"

namespace uikit {

// The window's top-left corner for a menu of the size opened at the cursor.
UiPoint MenuPosition(UiPoint cursor, UiSize size, const UiRect& workArea);

// The row under the point (left and top inclusive), or -1.
int MenuRowAt(UiPoint p, int margin, int itemWidth, int itemHeight, int itemCount);

}  // namespace uikit
