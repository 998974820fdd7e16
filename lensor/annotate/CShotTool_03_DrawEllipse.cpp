/*
 * Draws an ellipse ring inside the start–end box, with the dragged corner kept inside the bounds.
 */
#include "CShotTool_03_DrawEllipse.h"

#include "ShapeGeometry.h"

namespace annotate {

bool CShotTool_03_DrawEllipse::DragTo(Point p) { return MoveEnd(ClampToBounds(p, m_bounds)); }

void CShotTool_03_DrawEllipse::Render(bool preview) { RenderInBox(preview, RasteriseEllipseRing); }

}  // namespace annotate
