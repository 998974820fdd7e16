#pragma once
// Top-down 32-bit pixels, one uint32_t each laid out as 0xAARRGGBB (the
// byte order of a Windows 32-bit DIB), colour channels premultiplied.

#include <cstdint>
#include <vector>

#include "CaptureGeometry.h"

namespace capture {

constexpr std::uint32_t Argb(int a, int r, int g, int b) {
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
}
inline int RedOf(std::uint32_t p) { return (p >> 16) & 0xFF; }
inline int GreenOf(std::uint32_t p) { return (p >> 8) & 0xFF; }
inline int BlueOf(std::uint32_t p) { return p & 0xFF; }
inline int AlphaOf(std::uint32_t p) { return p >> 24; }

// A window onto pixels owned elsewhere (an image or a DIB section).
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // pixels per row

    std::uint32_t& At(int x, int y) const { return pixels[static_cast<long>(y) * stride + x]; }
    Box Bounds() const { return {0, 0, width, height}; }
};

class CImage32 {
public:
    CImage32() = default;
    CImage32(int width, int height, std::uint32_t fill = 0);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    bool Empty() const { return m_pixels.empty(); }
    PixelView View();
    PixelView View() const;  // for reading; callers must not write through it
    std::uint32_t At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_nWidth + x]; }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<std::uint32_t> m_pixels;
};

// Every operation clips to the target.
// Sets every pixel of box to colour.
void FillBox(const PixelView& target, const Box& box, std::uint32_t colour);
// Lays an opaque colour (r, g, b) with constant alpha over box (source over).
void BlendBox(const PixelView& target, const Box& box, std::uint32_t rgb, int alpha);
// Copies the source pixels at (sx, sy) to box.
void CopyPixels(const PixelView& target, const Box& box, const PixelView& source, int sx, int sy);
// Blends a premultiplied image with its top-left corner at (x, y) (source over).
void BlendImage(const PixelView& target, int x, int y, const PixelView& image);

}  // namespace capture
