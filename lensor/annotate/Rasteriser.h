#pragma once
// Rasterisers that write a shape's coverage into an alpha mask. Coordinates
// are in the mask's pixels with pixel (i, j) centred at (i + 0.5, j + 0.5).
// "smooth" gives anti-aliased edges; otherwise a pixel is either in or out,
// which is what the previews use while the mouse is held.

#include <vector>

#include "AlphaMask.h"

namespace annotate {

struct PointF {
    double x = 0;
    double y = 0;
};

// A frame of the given width along the mask's four edges.
void RasteriseFrame(CAlphaMask& mask, double width, bool smooth);

// A ring of the given width whose outer edge is the ellipse inscribed in the
// mask (pulled in by 0.15 pixel when smooth).
void RasteriseEllipseRing(CAlphaMask& mask, double width, bool smooth);

// A stroke of the given width from a to b with round ends.
void RasteriseSegment(CAlphaMask& mask, PointF a, PointF b, double width, bool smooth);

// The inside of a closed polygon (alternate fill rule), anti-aliased.
void RasterisePolygon(CAlphaMask& mask, const std::vector<PointF>& corners);

// The whole mask with corners rounded to the radius; softness pulls the
// rounded edge in by that much (0 for radius 0: a plain rectangle).
void RasteriseRoundedRect(CAlphaMask& mask, int radius, double softness);

}  // namespace annotate
