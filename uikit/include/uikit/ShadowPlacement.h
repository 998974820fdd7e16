#pragma once
// Where the drop-shadow window stands: around its owner, s pixels beyond
// each of the owner's edges, so that the halo frames the owner exactly.

#include "uikit/Geometry.h"

namespace uikit {

class ShadowPlacement {
public:
    // The halo's width at a UI scale: 7 scaled, rounded.
    static int WidthAt(double scale);

    explicit ShadowPlacement(int s) : m_nShadow(s) {}

    int Shadow() const { return m_nShadow; }
    // Ignored unless both are positive.
    void SetOwnerSize(int width, int height);
    // The owner's size plus 2 s each way (an owner of 500 x 300 until one is set).
    UiSize WindowSize() const { return UiSize{m_owner.width + 2 * m_nShadow, m_owner.height + 2 * m_nShadow}; }
    UiPoint WindowAt(UiPoint ownerTopLeft) const { return UiPoint{ownerTopLeft.x - m_nShadow, ownerTopLeft.y - m_nShadow}; }

private:
    int m_nShadow;
    UiSize m_owner{500, 300};
};

}  // namespace uikit
