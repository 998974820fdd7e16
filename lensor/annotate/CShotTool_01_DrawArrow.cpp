/*
 * Draws the arrow as the outline polygon from ArrowOutline, with the width as its thickness. Each
 * edge is drawn one pixel wide, and the inside is filled only in the final render when the style
 * is 0.
 */
#include "CShotTool_01_DrawArrow.h"

#include <vector>

#include "ShapeGeometry.h"

namespace annotate {

bool CShotTool_01_DrawArrow::DragTo(Point p) { return MoveEnd(ClampAlongLine(m_start, p, m_bounds)); }

void CShotTool_01_DrawArrow::Render(bool preview) {
    if (!BeginRender(preview)) return;
    // An empty result, for example when the two points are too close, leaves the arrow with no
    // pixels.
    const auto outline = ArrowOutline(Centre(m_start), Centre(m_end), m_dWidth);
    if (!outline) {
        Clear();
        return;
    }
    // Padded 1.5 pixels around the outline for the anti-aliased edge, then clipped to the bounds.
    const Region area = AreaAround(outline->data(), outline->size(), 1.5).Intersect(m_bounds);
    std::vector<PointF> corners;
    for (const PointF& p : *outline) corners.push_back(Relative(p, area));
    CAlphaMask mask(area.Width(), area.Height());
    for (std::size_t i = 0; i < corners.size(); ++i)
        RasteriseSegment(mask, corners[i], corners[(i + 1) % corners.size()], 1.0, true);
    if (Smooth(preview)) RasterisePolygon(mask, corners);
    // Whether to use a plain colour depends only on the two colours, not on preview, so previews
    // can also show the gradient of mode 4 centred at the fourth corner.
    Show(mask, {area.left, area.top}, m_colour == m_second, corners[3], 4);
}

}  // namespace annotate
