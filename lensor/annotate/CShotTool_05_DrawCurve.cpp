#include "CShotTool_05_DrawCurve.h"

#include "ShapeGeometry.h"

namespace annotate {

bool CShotTool_05_DrawCurve::DragTo(Point p) {
    const Point from = m_end;
    m_end = p;
    if (!m_bounds.Contains(p)) return false;  // remembered, not drawn
    if (m_mask.IsEmpty()) {
        m_mask = CAlphaMask(m_bounds.Width(), m_bounds.Height());
        ShowPixels(capture::CImage32(m_bounds.Width(), m_bounds.Height()), {m_bounds.left, m_bounds.top});
    }
    const PointF stroke[2] = {Relative(Centre(from), m_bounds), Relative(Centre(p), m_bounds)};
    RasteriseSegment(m_mask, stroke[0], stroke[1], m_dWidth, true);
    // Only the new stroke's pixels are coloured again.
    ColourPlainInto(m_mask, capture::Box::Of(AreaAround(stroke, 2, m_dWidth / 2 + 1)), m_colour, Pixels());
    return true;
}

}  // namespace annotate
