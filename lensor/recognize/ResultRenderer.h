#pragma once
// Draws a result window's frame (Parts 3.4 and 3.5) into a client-sized
// 32-bit buffer: the dimmed picture, the status panel, every block's plate
// and text, the rubber band and the close button; the whole frame or only
// a damaged rectangle, which then looks exactly as a whole frame would.

#include <string>

#include "ResultView.h"
#include "uikit/Pixels.h"

namespace recognize {

// Text needs the platform's fonts; the renderer only says what goes where.
// Both calls draw nothing outside clip.
class IResultTextPainter {
public:
    virtual ~IResultTextPainter() = default;
    // The block's text in its colour and font, laid as block.TextLayout() says.
    virtual void DrawBlockText(const uikit::PixelView& target, const uikit::UiRect& clip,
                               const COcrTextBlock& block) = 0;
    // The status text: one line vertically centred from the rectangle's left
    // edge, or word-wrapped from its top.
    virtual void DrawStatusText(const uikit::PixelView& target, const uikit::UiRect& clip, const uikit::UiRect& rect,
                                const std::u16string& text, bool wrapped) = 0;
};

// Artwork, already at the current scale.
struct ResultArt {
    uikit::PixelImage busy;        // busyIcon square
    uikit::PixelImage closeGlyph;  // closeGlyph square, white
};

class CResultRenderer {
public:
    CResultRenderer(const ResultArt& art, IResultTextPainter& text) : m_art(art), m_text(text) {}

    // band: the rubber band being dragged, or null.
    void Render(const uikit::PixelView& frame, const CResultView& view, const uikit::UiRect* band) const;
    // Only the part of the frame inside clip.
    void Render(const uikit::PixelView& frame, const CResultView& view, const uikit::UiRect* band,
                const uikit::UiRect& clip) const;
    // What the refresh found: everything, or each rectangle.
    void Render(const uikit::PixelView& frame, const CResultView& view, const uikit::UiRect* band,
                const Damage& damage) const;

private:
    void DrawStatus(const uikit::PixelView& frame, const CResultView& view, const uikit::UiRect& clip) const;
    void DrawClose(const uikit::PixelView& frame, const CResultView& view, const uikit::UiRect& clip) const;

    const ResultArt& m_art;
    IResultTextPainter& m_text;
};

// Blends the image with its top-left corner at (x, y), only inside clip.
void BlendClipped(const uikit::PixelView& dst, const uikit::UiRect& clip, const uikit::PixelImage& image, int x, int y);
// Copies the image's pixels (no blending) inside clip, its corner at (0, 0).
void CopyClipped(const uikit::PixelView& dst, const uikit::UiRect& clip, const uikit::PixelImage& image);

}  // namespace recognize
