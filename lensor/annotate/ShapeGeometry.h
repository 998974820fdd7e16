#pragma once
// Where a dragged point may go, and the arrow's outline.

#include <array>
#include <optional>

#include "CaptureGeometry.h"
#include "Rasteriser.h"

namespace annotate {

using capture::Point;
using capture::Region;

// The centre of a pixel.
inline PointF Centre(Point p) { return {p.x + 0.5, p.y + 0.5}; }

// The point in the coordinates of an image placed at the area's top-left.
inline PointF Relative(PointF p, const Region& area) { return {p.x - area.left, p.y - area.top}; }

// The pixels that lie within reach of any of the points.
Region AreaAround(const PointF* points, std::size_t count, double reach);

// The point moved into the bounds on each axis independently.
Point ClampToBounds(Point p, const Region& bounds);

// The point moved back along the line from start until it lies within the
// bounds, so that the direction of the drag is kept (start lies inside).
Point ClampAlongLine(Point start, Point p, const Region& bounds);

// The arrow from start to tip with stroke width w, as the six corners
// start, inner(+), wing(+), tip, wing(-), inner(-); none when the arrow is
// too short for its head (length - 9.5 w < 0.1).
std::optional<std::array<PointF, 6>> ArrowOutline(PointF start, PointF tip, double w);

}  // namespace annotate
