#pragma once
// Draws the overlay's frame into a window-sized 32-bit buffer, and the
// selected picture into an image of its own.

#include <array>
#include <cstdint>
#include <string>

#include "Annotations.h"
#include "CaptureController.h"
#include "Image32.h"

namespace capture {

// Text needs the platform's fonts; the renderer only says what goes where.
class ITextPainter {
public:
    virtual ~ITextPainter() = default;
    // One line of text centred in box, in an opaque colour 0xRRGGBB.
    virtual void DrawText(const PixelView& target, const Box& box, const std::u16string& text,
                          std::uint32_t rgb) = 0;
};

// Artwork, already at the current scale.
struct OverlayArt {
    std::array<CImage32, kButtonCount> icons;
    CImage32 badge;
};

namespace colours {
constexpr std::uint32_t kAccent = Argb(0, 0, 174, 255);
constexpr std::uint32_t kButtonHover = Argb(0, 157, 159, 160);
constexpr std::uint32_t kWhite = Argb(0, 255, 255, 255);
constexpr std::uint32_t kBlack = Argb(0, 0, 0, 0);
constexpr std::uint32_t kTooltipText = Argb(0, 51, 51, 51);
constexpr int kDimAlpha = 154;
constexpr int kCaptionAlpha = 204;
}  // namespace colours

class CCaptureRenderer {
public:
    // screen: the frozen screen, alpha 255. annotations may be null.
    CCaptureRenderer(const PixelView& screen, const OverlayArt& art, ITextPainter& text,
                     const IAnnotations* annotations);

    void Render(const PixelView& target, const CCaptureController& controller) const;
    // The selection with its shapes, opaque.
    CImage32 RenderSelection(const Region& selection) const;

private:
    void DrawDim(const PixelView& target, const Region& s) const;
    void DrawSizeLabel(const PixelView& target, const CCaptureLayout& layout) const;
    void DrawToolbar(const PixelView& target, const CCaptureController& controller) const;
    void DrawMagnifier(const PixelView& target, const CCaptureLayout& layout, Point cursor) const;
    void DrawBoxes(const PixelView& target, const Box* boxes, size_t count, std::uint32_t rgb) const;

    PixelView m_screen;
    const OverlayArt& m_art;
    ITextPainter& m_text;
    const IAnnotations* m_pAnnotations;
};

// "RGB(r,g,b)" of a pixel.
std::u16string RgbText(std::uint32_t pixel);

}  // namespace capture
