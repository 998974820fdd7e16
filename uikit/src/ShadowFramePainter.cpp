/*
 * Builds a soft shadow frame from one corner alpha profile, sampled from an anti-aliased disc. The
 * profile is turned into four mirrored s × s corner pieces and four one-pixel strips. Create must
 * run before Paint, which does nothing otherwise. Paint blends the corners at the four corners of
 * the given outer rectangle and stretches the strips along its sides, leaving the inside
 * untouched.
 */
#include "uikit/ShadowFramePainter.h"

#include <algorithm>
#include <cmath>

namespace uikit {

std::vector<std::uint8_t> ShadowFramePainter::CornerProfile(int s) {
    if (s <= 0) return {};
    // E.g. s = 7 gives b = 8: a 16-pixel disc whose top-left 8 × 8 quadrant is scanned.
    const int b = static_cast<int>(1.2 * s);
    const PixelImage disc = MakeDisc(2 * b, 0.25, 0);
    const auto distance = [s](int x, int y) { return std::hypot(x + 0.5 - s, y + 0.5 - s); };

    // The fade runs from the inner corner (s, s) out to the farthest pixel of
    // the disc's anti-aliased rim.
    double rim = 0.0;
    // The rim is the largest distance from the inner corner (s, s) to any partly covered pixel of
    // the quadrant.
    for (int y = 0; y < b; ++y)
        for (int x = 0; x < b; ++x) {
            const int a = AlphaOf(disc.At(x, y));
            if (a > 0 && a < 255) rim = std::max(rim, distance(x, y));
        }

    std::vector<std::uint8_t> profile(static_cast<std::size_t>(s) * s, 0);
    // Without a rim, the profile stays all zero.
    if (rim <= 0.0) return profile;
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const int a = AlphaOf(disc.At(x, y));
            if (a == 0) continue;
            // h falls from 1 at the inner corner to 0 at the rim; values above 10 are cut by a
            // tenth, and any covered pixel gets at least alpha 1.
            const double h = std::clamp((rim - distance(x, y)) / rim, 0.0, 1.0);
            double v = a * std::pow(h, 0.75) * h / (4.0 - h);
            if (v > 10.0) v *= 0.9;
            profile[static_cast<std::size_t>(y) * s + x] = static_cast<std::uint8_t>(std::max(1, static_cast<int>(v)));
        }
    return profile;
}

void ShadowFramePainter::Create(int s, ColorRef colour) {
    Release();
    if (s <= 0) return;
    m_nShadow = s;
    const std::vector<std::uint8_t> profile = CornerProfile(s);
    const auto alpha = [&profile, s](int x, int y) { return profile[static_cast<std::size_t>(y) * s + x]; };
    const auto pixel = [colour](int a) { return Premultiplied(colour, a); };

    // Corners are mirrored copies of the one profile, so each fades outward from its own corner.
    for (Piece p : {TopLeft, TopRight, BottomLeft, BottomRight}) m_pieces[p] = PixelImage(s, s);
    m_pieces[Top] = PixelImage(1, s);
    m_pieces[Bottom] = PixelImage(1, s);
    m_pieces[Left] = PixelImage(s, 1);
    m_pieces[Right] = PixelImage(s, 1);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const std::uint32_t c = pixel(alpha(x, y));
            m_pieces[TopLeft].At(x, y) = c;
            m_pieces[TopRight].At(s - 1 - x, y) = c;
            m_pieces[BottomLeft].At(x, s - 1 - y) = c;
            m_pieces[BottomRight].At(s - 1 - x, s - 1 - y) = c;
        }
    // The strips continue the corner's column and row that meet the straight sides.
    for (int i = 0; i < s; ++i) {
        // The top and bottom strips repeat the profile's last column and the side strips its last
        // row, so they join the corners without a seam.
        m_pieces[Top].At(0, i) = pixel(alpha(s - 1, i));
        m_pieces[Bottom].At(0, s - 1 - i) = pixel(alpha(s - 1, i));
        m_pieces[Left].At(i, 0) = pixel(alpha(i, s - 1));
        m_pieces[Right].At(s - 1 - i, 0) = pixel(alpha(i, s - 1));
    }
}

void ShadowFramePainter::Release() {
    m_nShadow = 0;
    for (PixelImage& piece : m_pieces) piece = PixelImage();
}

// The rectangle is the outer edge including the shadow band; each side's strip fills the span
// between its two corners.
void ShadowFramePainter::Paint(const PixelView& dst, const UiRect& rect) const {
    if (!IsCreated()) return;
    const int s = m_nShadow;
    const int l = rect.left, t = rect.top, r = rect.right, b = rect.bottom;
    BlendStretched(dst, UiRect{l, t, l + s, t + s}, m_pieces[TopLeft]);
    BlendStretched(dst, UiRect{r - s, t, r, t + s}, m_pieces[TopRight]);
    BlendStretched(dst, UiRect{l, b - s, l + s, b}, m_pieces[BottomLeft]);
    BlendStretched(dst, UiRect{r - s, b - s, r, b}, m_pieces[BottomRight]);
    BlendStretched(dst, UiRect{l + s, t, r - s, t + s}, m_pieces[Top]);
    BlendStretched(dst, UiRect{l + s, b - s, r - s, b}, m_pieces[Bottom]);
    BlendStretched(dst, UiRect{l, t + s, l + s, b - s}, m_pieces[Left]);
    BlendStretched(dst, UiRect{r - s, t + s, r, b - s}, m_pieces[Right]);
}

}  // namespace uikit
