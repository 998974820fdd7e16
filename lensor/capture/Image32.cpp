/*
 * Software pixel operations on 0xAARRGGBB premultiplied buffers. Each public call first clips its
 * box with Clip, so boxes that are negative or out of range shrink to nothing rather than index
 * outside the view. Rows are then walked through PixelView::At, so a stride wider than the width
 * is honoured. Blending uses Over, the premultiplied source-over rule, built on MulDiv255.
 */
#include "Image32.h"

#include <algorithm>

namespace capture {

namespace {

// Intersects box with the target's bounds; a box wholly outside gets width or height 0, so
// callers' loops do not run. Example: {-10, 5, 30, 20} on a 100 x 100 target gives {0, 5, 20, 20}.
Box Clip(const Box& box, const PixelView& target) {
    const int x0 = std::max(box.x, 0), y0 = std::max(box.y, 0);
    const int x1 = std::min(box.Right(), target.width), y1 = std::min(box.Bottom(), target.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// c * a / 255, rounded, without a division (exact for 0..255 inputs).
inline int MulDiv255(int c, int a) {
    // Example: c 100 and a 128 give t 12928, then (12928 + 50) >> 8 = 50, which matches 100 * 128
    // / 255 = 50.2 rounded.
    const int t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

inline std::uint32_t Over(std::uint32_t dst, std::uint32_t src) {
    // The result is src plus dst scaled by what src leaves uncovered; black at alpha 154 over
    // opaque white gives alpha 255 with every channel 101.
    const int inv = 255 - AlphaOf(src);
    return Argb(AlphaOf(src) + MulDiv255(AlphaOf(dst), inv), RedOf(src) + MulDiv255(RedOf(dst), inv),
                GreenOf(src) + MulDiv255(GreenOf(dst), inv), BlueOf(src) + MulDiv255(BlueOf(dst), inv));
}

}  // namespace

// Negative sizes become 0, which gives an empty image with no pixels.
CImage32::CImage32(int width, int height, std::uint32_t fill)
    : m_nWidth(std::max(width, 0)),
      m_nHeight(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_nWidth) * m_nHeight, fill) {}

PixelView CImage32::View() { return {m_pixels.data(), m_nWidth, m_nHeight, m_nWidth}; }

PixelView CImage32::View() const {
    return {const_cast<std::uint32_t*>(m_pixels.data()), m_nWidth, m_nHeight, m_nWidth};
}

void FillBox(const PixelView& target, const Box& box, std::uint32_t colour) {
    const Box c = Clip(box, target);
    for (int y = c.y; y < c.Bottom(); ++y) std::fill_n(&target.At(c.x, y), c.width, colour);
}

void BlendBox(const PixelView& target, const Box& box, std::uint32_t rgb, int alpha) {
    const std::uint32_t src = Argb(alpha, MulDiv255(RedOf(rgb), alpha), MulDiv255(GreenOf(rgb), alpha),
                                   MulDiv255(BlueOf(rgb), alpha));
    const Box c = Clip(box, target);
    for (int y = c.y; y < c.Bottom(); ++y) {
        std::uint32_t* row = &target.At(c.x, y);
        for (int i = 0; i < c.width; ++i) row[i] = Over(row[i], src);
    }
}

void CopyPixels(const PixelView& target, const Box& box, const PixelView& source, int sx, int sy) {
    // Clip against both the target and the source.
    Box wanted = Clip(box, target);
    // The source origin moves by however much the target clip trimmed from the box's top-left;
    // clipping that against the source then trims the target box by the same amount.
    const Box fromSource = Clip({sx + wanted.x - box.x, sy + wanted.y - box.y, wanted.width, wanted.height}, source);
    wanted = {wanted.x + fromSource.x - (sx + wanted.x - box.x), wanted.y + fromSource.y - (sy + wanted.y - box.y),
              fromSource.width, fromSource.height};
    for (int y = 0; y < wanted.height; ++y)
        std::copy_n(&source.At(fromSource.x, fromSource.y + y), wanted.width, &target.At(wanted.x, wanted.y + y));
}

void BlendImage(const PixelView& target, int x, int y, const PixelView& image) {
    const Box c = Clip({x, y, image.width, image.height}, target);
    for (int row = c.y; row < c.Bottom(); ++row) {
        std::uint32_t* out = &target.At(c.x, row);
        const std::uint32_t* in = &image.At(c.x - x, row - y);
        for (int i = 0; i < c.width; ++i) out[i] = Over(out[i], in[i]);
    }
}

}  // namespace capture
