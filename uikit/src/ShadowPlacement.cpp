/*
 * The shadow band is 7 pixels scaled by UiScale::Round; an owner size that is not positive is
 * ignored.
 */
#include "uikit/ShadowPlacement.h"

#include "uikit/UiScale.h"

namespace uikit {

int ShadowPlacement::WidthAt(double scale) { return UiScale::Round(7, scale); }

void ShadowPlacement::SetOwnerSize(int width, int height) {
    if (width > 0 && height > 0) m_owner = UiSize{width, height};
}

}  // namespace uikit
