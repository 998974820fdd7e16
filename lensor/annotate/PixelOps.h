#pragma once
// Pixel helpers of the drawing tools on the kit's premultiplied 0xAARRGGBB images.

#include <cstdint>

#include "CaptureGeometry.h"
#include "uikit/Pixels.h"

namespace annotate {

using uikit::PixelImage;
using uikit::PixelView;

constexpr std::uint32_t Argb(int a, int r, int g, int b) {
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}
inline int RedOf(std::uint32_t p) { return (p >> 16) & 0xFF; }
inline int GreenOf(std::uint32_t p) { return (p >> 8) & 0xFF; }
inline int BlueOf(std::uint32_t p) { return p & 0xFF; }

// Blends the part of the image (source over) with the part's top-left
// corner at (x, y) of the target, clipped to the target.
void BlendPart(const PixelView& target, int x, int y, const PixelImage& image, const capture::Box& part);

}  // namespace annotate
