#pragma once
// Draws the overlay's frame into a window-sized 32-bit buffer, and the
// selected picture into an image of its own.

#include <array>
#include <cstdint>
#include <string>

#include "Annotations.h"
#include "CaptureController.h"
#include "uikit/Pixels.h"

namespace capture {

// Text needs the platform's fonts; the renderer only says what goes where.
class ITextPainter {
public:
    virtual ~ITextPainter() = default;
    // One line of opaque text centred in rect.
    virtual void DrawText(const uikit::PixelView& target, const uikit::UiRect& rect, const std::u16string& text,
                          uikit::ColorRef colour) = 0;
};

// Artwork, already at the current scale.
struct OverlayArt {
    std::array<uikit::PixelImage, kButtonCount> icons;
    uikit::PixelImage badge;
};

namespace colours {
constexpr uikit::ColorRef kAccent = uikit::Rgb(0, 174, 255);
constexpr uikit::ColorRef kButtonHover = uikit::Rgb(157, 159, 160);
constexpr uikit::ColorRef kWhite = uikit::Rgb(255, 255, 255);
constexpr uikit::ColorRef kBlack = uikit::Rgb(0, 0, 0);
constexpr uikit::ColorRef kTooltipText = uikit::Rgb(51, 51, 51);
constexpr int kDimAlpha = 154;
constexpr int kCaptionAlpha = 204;
constexpr int kCrossHairAlpha = 110;
}  // namespace colours

class CCaptureRenderer {
public:
    // screen: the frozen screen, alpha 255. annotations and panels may be null.
    CCaptureRenderer(const uikit::PixelView& screen, const OverlayArt& art, ITextPainter& text,
                     const IAnnotations* annotations, const IToolPanels* panels = nullptr);

    // The whole frame.
    void Render(const uikit::PixelView& frame, const CCaptureController& controller) const;
    // Only what changed: the whole frame when the damage says so, else its
    // boxes, each drawn exactly as a whole frame would show it there.
    void Render(const uikit::PixelView& frame, const CCaptureController& controller, const Damage& damage) const;
    // The selection with its shapes, opaque.
    uikit::PixelImage RenderSelection(const Region& selection) const;

private:
    class Canvas;

    void Draw(const Canvas& canvas, const CCaptureController& controller) const;
    void DrawBase(const Canvas& canvas) const;
    void DrawDim(const Canvas& canvas, const Region& s) const;
    void DrawSizeLabel(const Canvas& canvas, const CCaptureLayout& layout) const;
    void DrawToolbar(const Canvas& canvas, const CCaptureController& controller) const;
    void DrawMagnifier(const Canvas& canvas, const CCaptureLayout& layout, Point cursor) const;

    uikit::PixelView m_screen;
    const OverlayArt& m_art;
    ITextPainter& m_text;
    const IAnnotations* m_pAnnotations;
    const IToolPanels* m_pPanels;
};

// "RGB(r,g,b)" of a pixel.
std::u16string RgbText(std::uint32_t pixel);

}  // namespace capture
