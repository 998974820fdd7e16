/*
 * Places the popup menu beside the cursor and maps a point to a menu row, both by plain arithmetic
 * on the sizes given.
 */
#include "uikit/MenuPlacement.h"

namespace uikit {

UiPoint MenuPosition(UiPoint cursor, UiSize size, const UiRect& workArea) {
    constexpr int kGap = 10;
    UiPoint at{cursor.x + kGap, cursor.y};
    // The menu flips left when it would pass workArea.right; e.g. cursor x 1900, width 200, right
    // edge 1920 gives x 1900 - 200 - 10 = 1690.
    if (cursor.x + kGap + size.width > workArea.right) at.x = cursor.x - size.width - kGap;
    if (cursor.y + size.height > workArea.bottom) at.y = cursor.y - size.height;
    return at;
}

int MenuRowAt(UiPoint p, int margin, int itemWidth, int itemHeight, int itemCount) {
    if (itemHeight <= 0 || p.x < margin || p.x >= margin + itemWidth || p.y < margin) return -1;
    const int row = (p.y - margin) / itemHeight;
    return row < itemCount ? row : -1;
}

}  // namespace uikit
