#pragma once
// 32-bit top-down images with premultiplied alpha, laid out as a Windows
// DIB section (bytes B, G, R, A; one uint32_t per pixel is 0xAARRGGBB).
// Windows paint into such an image and push it to the screen; the portable
// routines here do the compositing so that it is tested natively.

#include <cstdint>
#include <vector>

#include "uikit/Geometry.h"

namespace uikit {

// A colour reference has red in the low byte: 0x00BBGGRR.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int r, int g, int b) {
    return static_cast<ColorRef>(r) | (static_cast<ColorRef>(g) << 8) | (static_cast<ColorRef>(b) << 16);
}

// The premultiplied pixel of a colour reference at the given opacity.
std::uint32_t Premultiplied(ColorRef colour, int alpha);

inline int AlphaOf(std::uint32_t pixel) { return static_cast<int>(pixel >> 24); }

// Every channel of the pixel times factor / 255, rounded; factor 0..255.
// Two channels ride in the 16-bit halves of one word, and with
// t = c * factor + 128, (t + (t >> 8)) >> 8 is the rounded quotient.
inline std::uint32_t ScaleChannels(std::uint32_t pixel, std::uint32_t factor) {
    constexpr std::uint32_t kLanes = 0x00FF00FFu, kHalf = 0x00800080u;
    std::uint32_t rb = (pixel & kLanes) * factor + kHalf;
    std::uint32_t ag = ((pixel >> 8) & kLanes) * factor + kHalf;
    rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
    ag = (ag + ((ag >> 8) & kLanes)) & ~kLanes;
    return rb | ag;
}

// Source-over of one premultiplied pixel onto another. Channels add up
// with saturation, so a source whose colour exceeds its alpha stays in range.
inline std::uint32_t BlendOver(std::uint32_t dst, std::uint32_t src) {
    constexpr std::uint32_t kLanes = 0x00FF00FFu, kCarry = 0x01000100u;
    const std::uint32_t under = ScaleChannels(dst, 255 - (src >> 24));
    std::uint32_t rb = (under & kLanes) + (src & kLanes);
    std::uint32_t ag = ((under >> 8) & kLanes) + ((src >> 8) & kLanes);
    rb |= (rb & kCarry) - ((rb & kCarry) >> 8);
    ag |= (ag & kCarry) - ((ag & kCarry) >> 8);
    return (rb & kLanes) | ((ag & kLanes) << 8);
}

// Blends count source pixels over as many destination pixels.
void BlendRow(std::uint32_t* dst, const std::uint32_t* src, int count);

// A view on pixels owned elsewhere (a DIB section or a PixelImage).
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;

    std::uint32_t& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool IsEmpty() const { return pixels == nullptr || width <= 0 || height <= 0; }
    UiRect Bounds() const { return UiRect{0, 0, width, height}; }
};

// An image that owns its pixels; starts fully transparent.
class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    bool IsEmpty() const { return m_pixels.empty(); }
    std::uint32_t At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_nWidth + x]; }
    std::uint32_t& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_nWidth + x]; }
    const std::uint32_t* Row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * m_nWidth; }
    PixelView View() { return PixelView{m_pixels.data(), m_nWidth, m_nHeight}; }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<std::uint32_t> m_pixels;
};

// Sets every pixel of the rectangle (clipped to the view) to the pixel value.
void FillRect(const PixelView& dst, const UiRect& rect, std::uint32_t pixel);

// Blends the pixel value over every pixel of the rectangle (clipped).
void BlendRect(const PixelView& dst, const UiRect& rect, std::uint32_t pixel);

// Blends the image over the view, stretched (nearest pixel) to the target
// rectangle; the parts outside the view are clipped.
void BlendStretched(const PixelView& dst, const UiRect& target, const PixelImage& src);

// Blends an anti-aliased rectangle with rounded corners of the radius.
void BlendRoundRect(const PixelView& dst, const UiRect& rect, double radius, std::uint32_t pixel);

// Blends an anti-aliased "x" of the given stroke width filling the square.
void BlendCross(const PixelView& dst, const UiRect& square, double strokeWidth, std::uint32_t pixel);

// An anti-aliased disc of the given diameter: alpha by the exact area of
// the circle (radius diameter / 2 - inset, centred in the square) inside
// each pixel, in the given colour.
PixelImage MakeDisc(int diameter, double inset, ColorRef colour);

// The exact area of the circle of radius r centred at (cx, cy) that lies
// inside the rectangle [x0, x1] x [y0, y1].
double CircleAreaInRect(double cx, double cy, double r, double x0, double y0, double x1, double y1);

}  // namespace uikit
