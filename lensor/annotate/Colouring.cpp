/*
 * Turns a coverage mask into premultiplied pixels. Each covered pixel mixes two colours by a
 * weight w, scales the mix by the mask's alpha and packs it with Argb. The plain fill uses weight
 * 1 for one colour. The radial fill takes its weight from the distance to the centre through
 * GradientWeight, and the left-to-right fill takes it from the column.
 */
#include "Colouring.h"

#include <algorithm>
#include <cmath>

namespace annotate {

namespace {

struct Rgb {
    double r, g, b;
};

// ColorRef holds red in the low byte and blue in the third byte, so the channels are picked out
// here and handed to Argb in red, green, blue order.
Rgb Channels(ColorRef c) { return {double(c & 0xFF), double((c >> 8) & 0xFF), double((c >> 16) & 0xFF)}; }

// The premultiplied pixel of the blend colour * w + second * (1 - w) at alpha.
std::uint32_t Mixed(const Rgb& c1, const Rgb& c2, double w, int alpha) {
    // Zero coverage gives the all-zero pixel, which leaves uncovered pixels transparent and black.
    if (alpha == 0) return 0;
    // Premultiplies and truncates. For example, channel 255 at w 1 and alpha 128 gives 255 * 128 /
    // 255 = 128.
    auto channel = [&](double a, double b) { return std::min(255, static_cast<int>((a * w + b * (1 - w)) * alpha / 255)); };
    return Argb(alpha, channel(c1.r, c2.r), channel(c1.g, c2.g), channel(c1.b, c2.b));
}

}  // namespace

PixelImage ColourPlain(const CAlphaMask& mask, ColorRef colour) {
    PixelImage image(mask.Width(), mask.Height());
    ColourPlainInto(mask, {0, 0, mask.Width(), mask.Height()}, colour, image.View());
    return image;
}

void ColourPlainInto(const CAlphaMask& mask, const capture::Box& box, ColorRef colour, const PixelView& target) {
    const Rgb c = Channels(colour);
    // The box is clipped to the mask and to the target alike, so a box that reaches past either
    // one draws only the overlap.
    const int x0 = std::max(box.x, 0), y0 = std::max(box.y, 0);
    const int x1 = std::min({box.Right(), mask.Width(), target.width});
    const int y1 = std::min({box.Bottom(), mask.Height(), target.height});
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) target.At(x, y) = Mixed(c, c, 1.0, mask.At(x, y));
}

double GradientWeight(int mode, double o) {
    switch (mode) {
        // The modes fall off at different rates. At o = 0.5, mode 3 gives 0.5, mode 2 gives 0.25
        // and mode 4 gives 0.75. std::max keeps sqrt from getting a slightly negative argument.
        case 1: return 1 - std::sqrt(std::max(0.0, 1 - (1 - o) * (1 - o)));
        case 2: return (1 - o) * (1 - o);
        case 3: return 1 - o;
        case 4: return 1 - o * o;
        case 5: return std::sqrt(std::max(0.0, 1 - o * o));
        default: return 1;
    }
}

PixelImage ColourRadial(const CAlphaMask& mask, ColorRef colour, ColorRef second, PointF centre, int mode) {
    PixelImage image(mask.Width(), mask.Height());
    const PixelView view = image.View();
    const Rgb c1 = Channels(colour), c2 = Channels(second);
    const double w = mask.Width(), h = mask.Height();
    // reach is the distance from the centre to the farthest of the four corners, so o reaches 1
    // only there. This holds even when the centre lies outside the mask.
    const double reach = std::max({std::hypot(centre.x, centre.y), std::hypot(w - centre.x, centre.y),
                                   std::hypot(centre.x, h - centre.y), std::hypot(w - centre.x, h - centre.y)});
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) {
            const int alpha = mask.At(x, y);
            if (alpha == 0) continue;
            const double o = reach > 0 ? std::min(1.0, std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y) / reach) : 0;
            view.At(x, y) = Mixed(c1, c2, GradientWeight(mode, o), alpha);
        }
    return image;
}

PixelImage ColourAcross(const CAlphaMask& mask, ColorRef colour, ColorRef second) {
    PixelImage image(mask.Width(), mask.Height());
    const PixelView view = image.View();
    const Rgb c1 = Channels(colour), c2 = Channels(second);
    for (int x = 0; x < mask.Width(); ++x) {
        // Each column is sampled at its middle. With width 4, column 0 gives across 0.125 and
        // weight 0.875, and the last column gives weight 0.125.
        const double across = (x + 0.5) / mask.Width();
        for (int y = 0; y < mask.Height(); ++y) view.At(x, y) = Mixed(c1, c2, 1 - across, mask.At(x, y));
    }
    return image;
}

}  // namespace annotate
