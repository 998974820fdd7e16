/*
 * Builds and lays out one text block drawn over a captured picture. SetText clamps the reply's
 * box, stores it, rebuilds the hot and selected plates clipped to m_bounds, and fits a font height
 * through an ITextMeasurer. OCR-style blocks get translucent rounded fills, while quick-calc
 * blocks share one anti-aliased outline in the right or wrong colour. MakeOutline and
 * EllipsizedLine are free helpers for the outline pixels and for cutting a single line to a width.
 */
#include "OcrTextBlock.h"

#include <algorithm>
#include <cmath>

#include "uikit/UiScale.h"

using namespace recognize;

namespace {

constexpr int kCoverageSteps = 255;
// Coordinates and sizes from a reply are kept within this, so that sums and
// doubled sizes cannot overflow.
constexpr int kCoordinateLimit = 1 << 24;
// The tallest font the fitting starts from: a reply's box may be absurdly
// tall, and each height tried is one measurement.
constexpr int kMaxFittedHeight = 1024;

// Two clamped values sum to at most 2^25 and a doubled size is at most 2^25, both far inside int
// range.
int Clamp(int v) { return std::max(-kCoordinateLimit, std::min(kCoordinateLimit, v)); }

// The share of [a, b) covered by [lo, hi).
double Overlap(double a, double b, double lo, double hi) {
    // For a one-pixel interval, this is the covered fraction, between 0 and 1.
    return std::max(0.0, std::min(b, hi) - std::max(a, lo));
}

}  // namespace

namespace recognize {

uikit::PixelImage MakeOutline(int w, int h, double thickness, uikit::ColorRef colour) {
    return MakeOutline(uikit::UiRect{0, 0, w, h}, w, h, thickness, colour);
}

uikit::PixelImage MakeOutline(const uikit::UiRect& shape, int w, int h, double thickness, uikit::ColorRef colour) {
    // Zero or negative sizes, or an empty shape, give an empty image.
    if (w <= 0 || h <= 0 || shape.IsEmpty()) return uikit::PixelImage();
    uikit::PixelImage image(w, h);
    const double innerLeft = shape.left + thickness, innerTop = shape.top + thickness;
    const double innerRight = shape.right - thickness, innerBottom = shape.bottom - thickness;
    // Only pixels both inside the image and inside the shape are visited. The rest stay at
    // whatever value a new PixelImage starts with.
    const int x0 = std::max(0, shape.left), y0 = std::max(0, shape.top);
    const int x1 = std::min(w, shape.right), y1 = std::min(h, shape.bottom);
    for (int y = y0; y < y1; ++y) {
        const double coverY = Overlap(y, y + 1.0, innerTop, innerBottom);
        for (int x = x0; x < x1; ++x) {
            const double inside = Overlap(x, x + 1.0, innerLeft, innerRight) * coverY;
            // Pixels fully inside the inner rectangle get alpha 0 and are left unwritten; edge
            // pixels are partly covered. Example: shape left 0 with thickness 1.2 puts the inner
            // edge at 1.2. Column 0 has inside 0, so alpha 255. Column 1 has inside 0.8, so alpha
            // round(0.2 × 255) = 51.
            const int alpha = static_cast<int>(std::lround((1.0 - inside) * kCoverageSteps));
            if (alpha > 0) image.At(x, y) = uikit::Premultiplied(colour, alpha);
        }
    }
    return image;
}

}  // namespace recognize

int COcrTextBlock::FitFontHeight(const std::u16string& text, int w, int h, int minHeight, bool singleLine,
                                 const std::u16string& face, ITextMeasurer& measurer) {
    // The tests run in this order. A box at least twice as tall as wide counts as vertical and
    // ignores minHeight, so w = 0 still gives 1.
    if (h >= 2 * w) return std::max(1, w);  // a vertical column: as tall as the column is wide
    if (minHeight >= h) return minHeight;
    // A single-line block takes the box height without measuring.
    if (singleLine) return h;
    // The text is measured from the tallest allowed height downward, and the first height whose
    // width is strictly below w is returned. Example: w = 100, h = 30, minHeight 17 tries 30, 29
    // and so on; if none fits above 17, the result is 17.
    for (int height = std::min(h, kMaxFittedHeight); height > minHeight; --height)
        if (measurer.LineWidth(text, face, height) < w) return height;
    return minHeight;
}

void COcrTextBlock::SetText(const void* owner, const std::u16string& text, int x, int y, int w, int h, int style,
                            ITextMeasurer& measurer, double scale) {
    // Clamping comes before any sum, so x + w and y + h below cannot overflow.
    x = Clamp(x), y = Clamp(y), w = Clamp(w), h = Clamp(h);
    m_pOwner = owner;
    m_strText = text;
    m_rect = uikit::UiRect{x, y, x + w, y + h};
    m_nStyle = style;
    // BuildPlates reads m_rect and m_nStyle, so it must follow their assignment. It also reads
    // m_bounds and m_bRight, which the caller sets beforehand.
    BuildPlates(scale);
    // This uses the same vertical test as FitFontHeight.
    m_bHorizontal = !(h >= 2 * w);
    m_nFontHeight = FitFontHeight(text, w, h, m_nMinFontHeight, m_bSingleLine, m_strFontFace, measurer);
    m_bDirty = true;
}

void COcrTextBlock::SetText(const void* owner, const std::u16string& text, int x, int y, int w, int h, int style,
                            ITextMeasurer& measurer) {
    SetText(owner, text, x, y, w, h, style, measurer, uikit::UiScale::Current());
}

void COcrTextBlock::BuildPlates(double scale) {
    m_plateRect = uikit::Intersect(m_rect, m_bounds);
    // The plates are cleared first, so a rectangle wholly outside m_bounds ends up with no plates,
    // and Plate() returns null.
    m_hotPlate = uikit::PixelImage();
    m_selectedPlate = uikit::PixelImage();
    if (m_plateRect.IsEmpty()) return;
    const int pw = m_plateRect.Width(), ph = m_plateRect.Height();
    // The whole rectangle's shape, offset so that only its visible part lands in the image.
    const uikit::UiRect shape{m_rect.left - m_plateRect.left, m_rect.top - m_plateRect.top,
                              m_rect.right - m_plateRect.left, m_rect.bottom - m_plateRect.top};
    if (m_nStyle == kStyleOcr) {
        m_hotPlate = uikit::PixelImage(pw, ph);
        m_selectedPlate = uikit::PixelImage(pw, ph);
        uikit::BlendRoundRect(m_hotPlate.View(), shape, kPlateRadius, uikit::Premultiplied(m_crHot, kPlateOpacity));
        uikit::BlendRoundRect(m_selectedPlate.View(), shape, kPlateRadius,
                              uikit::Premultiplied(m_crSelected, kPlateOpacity));
        return;
    }
    // Example: at scale 1.5 the outline is 1.8 pixels thick. Below scale 1 it stays at 1.2.
    const double thickness = kOutlineWidth * std::max(1.0, scale);
    const uikit::ColorRef line = m_bRight ? m_crRightLine : m_crWrongLine;
    m_hotPlate = MakeOutline(shape, pw, ph, thickness, line);
    // Quick-calc blocks use the same outline for hover and selection.
    m_selectedPlate = m_hotPlate;
}

bool COcrTextBlock::Overlaps(const uikit::UiRect& band) const {
    return m_rect.left < band.right && band.left < m_rect.right && m_rect.top < band.bottom &&
           band.top < m_rect.bottom;
}

const uikit::PixelImage* COcrTextBlock::Plate() const {
    // Selection takes priority over hover. An empty plate, for example one fully clipped away,
    // counts as no plate.
    const uikit::PixelImage* plate = m_bSelected ? &m_selectedPlate : m_bHot ? &m_hotPlate : nullptr;
    return plate && !plate->IsEmpty() ? plate : nullptr;
}

BlockTextLayout COcrTextBlock::TextLayout() const {
    if (m_bSingleLine) return BlockTextLayout::SingleLine;
    // A vertical block wraps even when m_bWrap is false.
    if (!m_bHorizontal || m_bWrap) return BlockTextLayout::WrappedCentred;
    return BlockTextLayout::CentredLine;
}

namespace recognize {

std::u16string EllipsizedLine(const std::u16string& text, int width,
                              const std::function<int(const std::u16string&)>& lineWidth) {
    if (lineWidth(text) <= width) return text;
    const auto isLowSurrogate = [&text](std::size_t i) { return text[i] >= 0xDC00 && text[i] <= 0xDFFF; };
    // The longest beginning that fits with the ellipsis: widths grow with
    // the length, so a binary search over it.
    std::size_t fits = 0, tooLong = text.size();
    while (tooLong - fits > 1) {
        std::size_t middle = fits + (tooLong - fits) / 2;
        // A midpoint on the second half of a surrogate pair moves one place later, or one earlier
        // when later would reach tooLong, so a prefix never ends between the two halves. If that
        // move lands back on fits, the search stops.
        if (isLowSurrogate(middle)) middle = middle + 1 < tooLong ? middle + 1 : middle - 1;  // never half a character
        if (middle == fits) break;
        if (lineWidth(text.substr(0, middle) + u"…") <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    return text.substr(0, fits) + u"…";
}

}  // namespace recognize
