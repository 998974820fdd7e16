#include "Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace annotate {

namespace {

int AlphaOfCoverage(double coverage) {
    return static_cast<int>(std::lround(std::clamp(coverage, 0.0, 1.0) * 255.0));
}

// Coverage of a pixel whose centre lies at signed distance d from an edge
// (negative inside), for a smooth or a hard edge.
double EdgeCoverage(double d, bool smooth) {
    if (smooth) return std::clamp(0.5 - d, 0.0, 1.0);
    return d <= 0 ? 1.0 : 0.0;
}

double DistanceToSegment(PointF p, PointF a, PointF b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Approximate signed distance from (x, y), relative to the centre, to the
// ellipse with radii a and b: the level-set value over its gradient.
double EllipseDistance(double x, double y, double a, double b) {
    if (a <= 0 || b <= 0) return std::numeric_limits<double>::infinity();
    const double u = x / a, v = y / b;
    const double f = std::sqrt(u * u + v * v);
    if (f == 0) return -std::min(a, b);
    const double grad = std::sqrt(x * x / (a * a * a * a) + y * y / (b * b * b * b)) / f;
    return (f - 1.0) / grad;
}

// Half the width of the ellipse's chord at height dy from its centre, or
// -1 when the row misses it.
double HalfChord(double dy, double a, double b) {
    if (a <= 0 || b <= 0 || std::fabs(dy) >= b) return -1.0;
    return a * std::sqrt(1.0 - (dy / b) * (dy / b));
}

}  // namespace

void RasteriseFrame(CAlphaMask& mask, double width, bool smooth) {
    const double w = smooth ? width : std::max(1.0, std::round(width));
    const double inW = mask.Width() - 2 * w, inH = mask.Height() - 2 * w;
    for (int y = 0; y < mask.Height(); ++y) {
        // The part of the pixel inside the frame's hole, per axis.
        const double oy = inH > 0 ? std::clamp(std::min(y + 1.0, w + inH) - std::max(double(y), w), 0.0, 1.0) : 0;
        for (int x = 0; x < mask.Width(); ++x) {
            const double ox =
                inW > 0 ? std::clamp(std::min(x + 1.0, w + inW) - std::max(double(x), w), 0.0, 1.0) : 0;
            mask.Cover(x, y, AlphaOfCoverage(1.0 - ox * oy));
        }
    }
}

void RasteriseEllipseRing(CAlphaMask& mask, double width, bool smooth) {
    const double inset = smooth ? 0.15 : 0.0;
    const double cx = mask.Width() / 2.0, cy = mask.Height() / 2.0;
    const double a = cx - inset, b = cy - inset;
    const double ai = a - width, bi = b - width;
    const double reach = smooth ? 1.0 : 0.0;  // how far beyond the edges a pixel may be touched
    for (int y = 0; y < mask.Height(); ++y) {
        const double dy = y + 0.5 - cy;
        const double outer = HalfChord(std::fabs(dy) > reach ? std::fabs(dy) - reach : 0, a, b);
        if (outer < 0) continue;
        const double inner = HalfChord(std::fabs(dy) + reach, ai, bi);
        for (int x = 0; x < mask.Width(); ++x) {
            const double dx = x + 0.5 - cx;
            const double ax = std::fabs(dx);
            if (ax > outer + reach || (inner > 0 && ax < inner - reach - 1.0)) continue;
            const double cover = EdgeCoverage(EllipseDistance(dx, dy, a, b), smooth) -
                                 EdgeCoverage(EllipseDistance(dx, dy, ai, bi), smooth);
            mask.Cover(x, y, AlphaOfCoverage(cover));
        }
    }
}

void RasteriseSegment(CAlphaMask& mask, PointF a, PointF b, double width, bool smooth) {
    const double half = smooth ? width / 2.0 : std::max(width / 2.0, 0.5);
    const double margin = half + 1.0;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - margin)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - margin)));
    const int x1 = std::min(mask.Width(), static_cast<int>(std::ceil(std::max(a.x, b.x) + margin)));
    const int y1 = std::min(mask.Height(), static_cast<int>(std::ceil(std::max(a.y, b.y) + margin)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double d = DistanceToSegment({x + 0.5, y + 0.5}, a, b) - half;
            mask.Cover(x, y, AlphaOfCoverage(EdgeCoverage(d, smooth)));
        }
}

void RasterisePolygon(CAlphaMask& mask, const std::vector<PointF>& corners) {
    const std::size_t n = corners.size();
    if (n < 3) return;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) {
            const PointF p{x + 0.5, y + 0.5};
            bool inside = false;
            double nearest = std::numeric_limits<double>::infinity();
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const PointF& u = corners[i];
                const PointF& v = corners[j];
                if ((u.y > p.y) != (v.y > p.y) && p.x < (v.x - u.x) * (p.y - u.y) / (v.y - u.y) + u.x)
                    inside = !inside;
                nearest = std::min(nearest, DistanceToSegment(p, u, v));
            }
            mask.Cover(x, y, AlphaOfCoverage(EdgeCoverage(inside ? -nearest : nearest, true)));
        }
}

void RasteriseRoundedRect(CAlphaMask& mask, int radius, double softness) {
    const int w = mask.Width(), h = mask.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The centre of the corner's circle when the pixel is in a corner square.
            const double cx = x < radius ? radius : x >= w - radius ? w - radius : x + 0.5;
            const double cy = y < radius ? radius : y >= h - radius ? h - radius : y + 0.5;
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) - (radius - softness);
            mask.Cover(x, y, (cx == x + 0.5 || cy == y + 0.5) ? 255 : AlphaOfCoverage(EdgeCoverage(d, true)));
        }
}

}  // namespace annotate
