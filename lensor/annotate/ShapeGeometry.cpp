/*
 * Geometry for dragged shapes. It gives the bounding region of points widened by a reach, clamps a
 * dragged point into bounds either per axis or along the drag line, and builds the six-corner
 * arrow by rotating the tip-to-start vector.
 */
#include "ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace annotate {

Region AreaAround(const PointF* points, std::size_t count, double reach) {
    // points[0] is read unconditionally, so count must be at least 1.
    double x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (std::size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, points[i].x);
        y0 = std::min(y0, points[i].y);
        x1 = std::max(x1, points[i].x);
        y1 = std::max(y1, points[i].y);
    }
    // Every edge is floored. For example, x from 2.3 to 7.6 with reach 1 gives left 1 and right 8.
    return {static_cast<int>(std::floor(x0 - reach)), static_cast<int>(std::floor(y0 - reach)),
            static_cast<int>(std::floor(x1 + reach)), static_cast<int>(std::floor(y1 + reach))};
}

Point ClampToBounds(Point p, const Region& bounds) {
    return {std::clamp(p.x, bounds.left, bounds.right), std::clamp(p.y, bounds.top, bounds.bottom)};
}

Point ClampAlongLine(Point start, Point p, const Region& bounds) {
    // A point already inside is returned unchanged.
    if (bounds.Contains(p)) return p;
    const double dx = p.x - start.x, dy = p.y - start.y;
    // The largest share of the drag that stays inside, per axis.
    double t = 1.0;
    // Example: start (10, 10), p (30, 10) and right 20 give t = 10 / 20 = 0.5, which moves p to
    // (20, 10).
    if (dx > 0) t = std::min(t, (bounds.right - start.x) / dx);
    if (dx < 0) t = std::min(t, (bounds.left - start.x) / dx);
    if (dy > 0) t = std::min(t, (bounds.bottom - start.y) / dy);
    if (dy < 0) t = std::min(t, (bounds.top - start.y) / dy);
    // A negative t is cut to 0, which yields the start itself. The final ClampToBounds absorbs any
    // rounding past the edge.
    t = std::max(t, 0.0);
    const Point moved{start.x + static_cast<int>(std::lround(dx * t)), start.y + static_cast<int>(std::lround(dy * t))};
    return ClampToBounds(moved, bounds);
}

std::optional<std::array<PointF, 6>> ArrowOutline(PointF start, PointF tip, double w) {
    const double dx = start.x - tip.x, dy = start.y - tip.y;
    const double length = std::hypot(dx, dy);
    if (length - 9.5 * w < 0.1) return std::nullopt;
    auto around = [&](double angle, double reach) {
        // around turns the start-minus-tip vector by the angle and scales it to length reach,
        // measured from the tip.
        const double k = reach / length, c = std::cos(angle), s = std::sin(angle);
        return PointF{tip.x + (dx * c - dy * s) * k, tip.y + (dx * s + dy * c) * k};
    };
    // The wings sit pi/7 off the shaft at 9.5 w, and the inner corners sit pi/18 off it at 6.5 w.
    const double wing = 3.1415926 / 7, inner = 3.1415926 / 18;
    return std::array<PointF, 6>{start, around(inner, 6.5 * w), around(wing, 9.5 * w), tip,
                                 around(-wing, 9.5 * w), around(-inner, 6.5 * w)};
}

}  // namespace annotate
