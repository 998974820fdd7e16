#include "PixelOps.h"

#include <algorithm>

namespace annotate {

void BlendPart(const PixelView& target, int x, int y, const PixelImage& image, const capture::Box& part) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + part.width, target.width), y1 = std::min(y + part.height, target.height);
    for (int ty = y0; ty < y1; ++ty) {
        std::uint32_t* row = &target.At(0, ty);
        for (int tx = x0; tx < x1; ++tx) {
            const std::uint32_t src = image.At(part.x + tx - x, part.y + ty - y);
            if (src != 0) row[tx] = uikit::BlendOver(row[tx], src);
        }
    }
}

}  // namespace annotate
