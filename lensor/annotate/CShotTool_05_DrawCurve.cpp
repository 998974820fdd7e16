#include "CShotTool_05_DrawCurve.h"

#include <algorithm>

#include "ShapeGeometry.h"

namespace annotate {

bool CShotTool_05_DrawCurve::DragTo(Point p) {
    const Point from = m_end;
    m_end = p;
    if (!m_bounds.Contains(p)) return false;  // remembered, not drawn
    if (m_mask.IsEmpty()) {
        m_mask = CAlphaMask(m_bounds.Width(), m_bounds.Height());
        ShowPixels(PixelImage(m_bounds.Width(), m_bounds.Height()), {m_bounds.left, m_bounds.top});
        m_used = Region{};
    }
    const PointF stroke[2] = {Relative(Centre(from), m_bounds), Relative(Centre(p), m_bounds)};
    RasteriseSegment(m_mask, stroke[0], stroke[1], m_dWidth, true);
    // Only the new stroke's pixels are coloured again, and only the strokes'
    // part of the image is blended when drawing.
    const Region area = AreaAround(stroke, 2, m_dWidth / 2 + 1).Intersect({0, 0, m_mask.Width() - 1, m_mask.Height() - 1});
    ColourPlainInto(m_mask, capture::Box::Of(area), m_colour, Pixels());
    m_used = m_used.Empty() ? area : Region::Spanned({std::min(m_used.left, area.left), std::min(m_used.top, area.top)},
                                                     {std::max(m_used.right, area.right), std::max(m_used.bottom, area.bottom)});
    SetUsedPart(capture::Box::Of(m_used));
    return true;
}

}  // namespace annotate
