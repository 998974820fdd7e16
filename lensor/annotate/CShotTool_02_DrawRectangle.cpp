/*
 * Draws a rectangle frame in the box between the start and end points, with both corners kept
 * inside the bounds.
 */
#include "CShotTool_02_DrawRectangle.h"

#include "ShapeGeometry.h"

namespace annotate {

bool CShotTool_02_DrawRectangle::DragTo(Point p) { return MoveEnd(ClampToBounds(p, m_bounds)); }

void CShotTool_02_DrawRectangle::Render(bool preview) { RenderInBox(preview, RasteriseFrame); }

}  // namespace annotate
