/*
 * Draws a straight stroke of the tool's width between the centres of the start and end pixels. It
 * is anti-aliased only in a final style-0 render.
 */
#include "CShotTool_04_DrawLine.h"

#include "ShapeGeometry.h"

namespace annotate {

// Clamping along the line keeps the dragged direction when the point leaves the bounds.
bool CShotTool_04_DrawLine::DragTo(Point p) { return MoveEnd(ClampAlongLine(m_start, p, m_bounds)); }

void CShotTool_04_DrawLine::Render(bool preview) {
    if (!BeginRender(preview)) return;
    if (m_start == m_end) {
        Clear();
        return;
    }
    const PointF ends[2] = {Centre(m_start), Centre(m_end)};
    // Half the stroke width on each side of the line, plus one pixel for anti-aliasing.
    const Region area = AreaAround(ends, 2, m_dWidth / 2 + 1).Intersect(m_bounds);
    CAlphaMask mask(area.Width(), area.Height());
    const PointF a = Relative(ends[0], area), b = Relative(ends[1], area);
    RasteriseSegment(mask, a, b, m_dWidth, Smooth(preview));
    // The gradient is mode 5, centred on the start point.
    Show(mask, {area.left, area.top}, Plain(preview), a, 5);
}

}  // namespace annotate
