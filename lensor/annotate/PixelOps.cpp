/*
 * Blends a rectangle of an image onto a target view row by row through the kit's row blender,
 * clipped to the target.
 */
#include "PixelOps.h"

#include <algorithm>

namespace annotate {

void BlendPart(const PixelView& target, int x, int y, const PixelImage& image, const capture::Box& part) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + part.width, target.width), y1 = std::min(y + part.height, target.height);
    if (x1 <= x0) return;
    for (int ty = y0; ty < y1; ++ty)
        uikit::BlendRow(&target.At(x0, ty), image.Row(part.y + ty - y) + part.x + x0 - x, x1 - x0);
}

}  // namespace annotate
