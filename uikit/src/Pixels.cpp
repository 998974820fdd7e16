/*
 * Software drawing on 32-bit pixels: colour conversion, fills, blends, nearest-neighbour
 * stretching, and anti-aliased round rectangles, crosses and discs. Edge coverage for round shapes
 * comes from the exact area of a circle inside each one-pixel square. That area is built from a
 * closed-form integral of the circle's half chord, combined over the four corners of the square.
 * Every drawing call first clips its rectangle to the view's bounds, so parts outside the image
 * are skipped.
 */
#include "uikit/Pixels.h"

#include <algorithm>
#include <cmath>

namespace uikit {

namespace {

// The primitive of the half chord sqrt(r^2 - t^2) of a circle at the origin.
double HalfChordIntegral(double t, double r) {
    // The clamp keeps asin's argument within -1..1; beyond plus or minus r the primitive is
    // constant, so the strip outside the circle adds no area.
    t = std::clamp(t, -r, r);
    return 0.5 * (t * std::sqrt(std::max(0.0, r * r - t * t)) + r * r * std::asin(t / r));
}

// Area of the circle of radius r at the origin that lies left of x and below y.
double AreaBelow(double x, double y, double r) {
    x = std::clamp(x, -r, r);
    if (y <= -r || x <= -r) return 0.0;
    auto full = [r](double a, double b) { return 2.0 * (HalfChordIntegral(b, r) - HalfChordIntegral(a, r)); };
    // At or above the top of the circle the whole chord lies below y, so the area is twice the
    // half-chord integral from -r to x.
    if (y >= r) return full(-r, x);
    // Where |t| <= c the line y cuts the chord; outside it the chord is all
    // below y (y > 0) or all above it (y < 0).
    const double c = std::sqrt(r * r - y * y);
    double area = 0.0;
    if (y > 0) area += full(-r, std::min(x, -c));
    if (x > -c) {
        const double b = std::min(x, c);
        // In the band where the line cuts the chord, the part below y spans from -sqrt(r^2 - t^2)
        // up to y, so it integrates to y(b + c) plus the half-chord primitive difference.
        area += y * (b + c) + HalfChordIntegral(b, r) - HalfChordIntegral(-c, r);
    }
    if (y > 0 && x > c) area += full(c, x);
    return area;
}

}  // namespace

// Moves the ColorRef's low byte (red) to bits 16-23 and its bits 16-23 to the low byte, makes the
// pixel opaque, then lets ScaleChannels apply the alpha clamped to 0..255.
std::uint32_t Premultiplied(ColorRef colour, int alpha) {
    const std::uint32_t opaque = 0xFF000000u | (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
    return ScaleChannels(opaque, static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)));
}

void BlendRow(std::uint32_t* dst, const std::uint32_t* src, int count) {
    for (int i = 0; i < count; ++i) dst[i] = BlendOver(dst[i], src[i]);
}

PixelImage::PixelImage(int width, int height)
    : m_nWidth(std::max(0, width)), m_nHeight(std::max(0, height)),
      m_pixels(static_cast<std::size_t>(m_nWidth) * m_nHeight, 0u) {
    // A negative size becomes 0, and if either side is 0 both become 0, so every empty image
    // reports 0 x 0.
    if (m_pixels.empty()) m_nWidth = m_nHeight = 0;
}

void FillRect(const PixelView& dst, const UiRect& rect, std::uint32_t pixel) {
    const UiRect r = Intersect(rect, dst.Bounds());
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(&dst.At(r.left, y), &dst.At(r.left, y) + r.Width(), pixel);
}

void BlendRect(const PixelView& dst, const UiRect& rect, std::uint32_t pixel) {
    // A fully opaque pixel is written by FillRect instead of being blended pixel by pixel.
    if (AlphaOf(pixel) == 255) return FillRect(dst, rect, pixel);
    const UiRect r = Intersect(rect, dst.Bounds());
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = &dst.At(r.left, y);
        for (int i = 0; i < r.Width(); ++i) row[i] = BlendOver(row[i], pixel);
    }
}

void BlendStretched(const PixelView& dst, const UiRect& target, const PixelImage& src) {
    if (src.IsEmpty() || target.IsEmpty()) return;
    const UiRect r = Intersect(target, dst.Bounds());
    for (int y = r.top; y < r.bottom; ++y) {
        // Nearest-neighbour sampling in 64-bit arithmetic: the source index is offset × source
        // size / target size, so a one-pixel strip stretched over 50 columns samples index 0 for
        // all of them.
        const int sy = static_cast<int>(static_cast<long long>(y - target.top) * src.Height() / target.Height());
        for (int x = r.left; x < r.right; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x - target.left) * src.Width() / target.Width());
            dst.At(x, y) = BlendOver(dst.At(x, y), src.At(sx, sy));
        }
    }
}

double CircleAreaInRect(double cx, double cy, double r, double x0, double y0, double x1, double y1) {
    if (r <= 0.0) return 0.0;
    x0 -= cx;
    x1 -= cx;
    y0 -= cy;
    y1 -= cy;
    // The circle is moved to the origin, and inclusion-exclusion of four "left of and below" areas
    // gives the area inside the pixel rectangle.
    return AreaBelow(x1, y1, r) - AreaBelow(x0, y1, r) - AreaBelow(x1, y0, r) + AreaBelow(x0, y0, r);
}

namespace {

// The pixel at a coverage between 0 and 1.
std::uint32_t AtCoverage(std::uint32_t pixel, double coverage) {
    // Coverage at or above 1 returns the pixel unchanged; otherwise its channels are scaled by
    // coverage × 255, rounded.
    if (coverage >= 1.0) return pixel;
    return ScaleChannels(pixel, static_cast<std::uint32_t>(std::lround(std::clamp(coverage, 0.0, 1.0) * 255.0)));
}

}  // namespace

void BlendRoundRect(const PixelView& dst, const UiRect& rect, double radius, std::uint32_t pixel) {
    // The radius is clamped to half the shorter side, so the corner circles never overlap.
    radius = std::clamp(radius, 0.0, std::min(rect.Width(), rect.Height()) / 2.0);
    const UiRect r = Intersect(rect, dst.Bounds());
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            // Inside a corner square the pixel is covered by that corner's circle.
            const double cx = x < rect.left + radius ? rect.left + radius
                              : x + 1 > rect.right - radius ? rect.right - radius : -1;
            const double cy = y < rect.top + radius ? rect.top + radius
                              : y + 1 > rect.bottom - radius ? rect.bottom - radius : -1;
            double coverage = 1.0;
            // E.g. with radius 4 at rect (0,0), pixel (0,0) is measured against the circle centred
            // at (4,4), so only a small part of it is covered.
            if (cx >= 0 && cy >= 0) coverage = CircleAreaInRect(cx, cy, radius, x, y, x + 1, y + 1);
            dst.At(x, y) = BlendOver(dst.At(x, y), AtCoverage(pixel, coverage));
        }
}

void BlendCross(const PixelView& dst, const UiRect& square, double strokeWidth, std::uint32_t pixel) {
    const UiRect r = Intersect(square, dst.Bounds());
    const double half = strokeWidth / 2.0;
    const double size = square.Width();
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            // Distances of the pixel centre from the two diagonals of the square.
            const double u = x + 0.5 - square.left;
            const double v = y + 0.5 - square.top;
            const double d1 = std::fabs(u - v) / std::sqrt(2.0);
            const double d2 = std::fabs(u + v - size) / std::sqrt(2.0);
            // Coverage ramps linearly over one pixel at the stroke's edge: with stroke 2, a centre
            // on the diagonal gives 1.5, clamped to 1, and a centre 1.2 away gives 0.3.
            const double coverage = std::clamp(half + 0.5 - std::min(d1, d2), 0.0, 1.0);
            if (coverage > 0) dst.At(x, y) = BlendOver(dst.At(x, y), AtCoverage(pixel, coverage));
        }
}

PixelImage MakeDisc(int diameter, double inset, ColorRef colour) {
    PixelImage disc(diameter, diameter);
    const double centre = diameter / 2.0;
    // E.g. diameter 10 with inset 0.25 gives radius 4.75 around (5, 5); each pixel's alpha is its
    // covered share × 255, rounded.
    const double radius = centre - inset;
    for (int y = 0; y < disc.Height(); ++y)
        for (int x = 0; x < disc.Width(); ++x) {
            const double coverage = CircleAreaInRect(centre, centre, radius, x, y, x + 1, y + 1);
            disc.At(x, y) = Premultiplied(colour, static_cast<int>(std::lround(coverage * 255.0)));
        }
    return disc;
}

}  // namespace uikit
