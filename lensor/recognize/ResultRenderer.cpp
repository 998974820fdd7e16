/*
 * Paints a result window's frame from a CResultView. Render copies the dimmed backdrop into the
 * clip, then layers the status panel, each block's plate and text, the rubber band and the close
 * button on top, in that order. Every step is cut to the same clip, so a damaged rectangle painted
 * alone matches the same pixels of a whole frame. The Damage overload makes either one whole-frame
 * pass or one clipped pass per rectangle.
 */
#include "ResultRenderer.h"

#include <algorithm>
#include <cstring>

namespace recognize {

// Draws only where clip, the target and the placed image overlap, and each target row reads the
// image shifted by (x, y). Example: a 50×30 image at (10, 20) with clip {0, 0, 40, 100} gives r =
// {10, 20, 40, 50}, so target row 20 blends 30 pixels from image row 0, column 0.
void BlendClipped(const uikit::PixelView& dst, const uikit::UiRect& clip, const uikit::PixelImage& image, int x, int y) {
    if (image.IsEmpty()) return;
    const uikit::UiRect r =
        Intersect(Intersect(clip, dst.Bounds()), uikit::UiRect{x, y, x + image.Width(), y + image.Height()});
    if (r.IsEmpty()) return;
    for (int row = r.top; row < r.bottom; ++row)
        uikit::BlendRow(&dst.At(r.left, row), image.Row(row - y) + (r.left - x), r.Width());
}

void CopyClipped(const uikit::PixelView& dst, const uikit::UiRect& clip, const uikit::PixelImage& image) {
    if (image.IsEmpty()) return;
    const uikit::UiRect r =
        Intersect(Intersect(clip, dst.Bounds()), uikit::UiRect{0, 0, image.Width(), image.Height()});
    if (r.IsEmpty()) return;
    // Four bytes per 32-bit pixel. A plain copy replaces whatever the clip held, which lets each
    // pass start again from the backdrop.
    for (int row = r.top; row < r.bottom; ++row)
        std::memcpy(&dst.At(r.left, row), image.Row(row) + r.left, static_cast<std::size_t>(r.Width()) * 4);
}

void CResultRenderer::Render(const uikit::PixelView& frame, const CResultView& view, const uikit::UiRect* band) const {
    Render(frame, view, band, frame.Bounds());
}

void CResultRenderer::Render(const uikit::PixelView& frame, const CResultView& view, const uikit::UiRect* band,
                             const Damage& damage) const {
    if (damage.full) {
        Render(frame, view, band);
        return;
    }
    // Rectangles are painted one at a time. Where two overlap, the second pass restores the
    // backdrop first, so the overlap ends up the same as after a single pass.
    for (const uikit::UiRect& r : damage.rects) Render(frame, view, band, r);
}

void CResultRenderer::Render(const uikit::PixelView& frame, const CResultView& view, const uikit::UiRect* band,
                             const uikit::UiRect& area) const {
    const uikit::UiRect clip = Intersect(area, frame.Bounds());
    if (clip.IsEmpty()) return;
    // The backdrop goes down first so that nothing from the previous frame survives inside the
    // clip.
    CopyClipped(frame, clip, view.Backdrop());
    if (view.StatusVisible()) DrawStatus(frame, view, clip);
    for (const COcrTextBlock& block : view.Blocks()) {
        const uikit::UiRect visible = Intersect(block.Rect(), clip);
        if (visible.IsEmpty()) continue;
        if (const uikit::PixelImage* plate = block.Plate())
            BlendClipped(frame, clip, *plate, block.m_plateRect.left, block.m_plateRect.top);
        if (!block.m_strText.empty()) m_text.DrawBlockText(frame, visible, block);
    }
    if (band && !band->IsEmpty()) {
        const uikit::UiRect b = *band;
        // A translucent fill, then a one-pixel opaque outline drawn as four clipped edges. For
        // band {10, 10, 50, 30} the edges are rows 10 and 29 and columns 10 and 49.
        uikit::BlendRect(frame, Intersect(b, clip), uikit::Premultiplied(colours::kBand, colours::kBandFillAlpha));
        const std::uint32_t line = uikit::Premultiplied(colours::kBand, 255);
        uikit::FillRect(frame, Intersect({b.left, b.top, b.right, b.top + 1}, clip), line);
        uikit::FillRect(frame, Intersect({b.left, b.bottom - 1, b.right, b.bottom}, clip), line);
        uikit::FillRect(frame, Intersect({b.left, b.top, b.left + 1, b.bottom}, clip), line);
        uikit::FillRect(frame, Intersect({b.right - 1, b.top, b.right, b.bottom}, clip), line);
    }
    // Drawn last so that the button stays above the blocks and the band.
    DrawClose(frame, view, clip);
}

void CResultRenderer::DrawStatus(const uikit::PixelView& frame, const CResultView& view,
                                 const uikit::UiRect& clip) const {
    const StatusLayout& s = view.GetStatusLayout();
    const uikit::UiRect plateClip = Intersect(s.plate, clip);
    if (plateClip.IsEmpty()) return;
    uikit::BlendRect(frame, plateClip, uikit::Premultiplied(colours::kWhite, colours::kStatusAlpha));
    BlendClipped(frame, clip, m_art.busy, s.icon.left, s.icon.top);
    const uikit::UiRect textClip = Intersect(s.text, clip);
    // The painter gets both the clip and the full text rectangle, so the text lays out the same
    // however little of it is repainted.
    if (!textClip.IsEmpty()) m_text.DrawStatusText(frame, textClip, s.text, view.Status(), s.wrapped);
}

void CResultRenderer::DrawClose(const uikit::PixelView& frame, const CResultView& view,
                                const uikit::UiRect& clip) const {
    const uikit::UiRect button = view.CloseButton();
    const uikit::UiRect visible = Intersect(button, clip);
    if (visible.IsEmpty()) return;
    const bool hot = view.CloseHot();
    uikit::BlendRect(frame, visible,
                     uikit::Premultiplied(hot ? colours::kCloseHot : colours::kBlack,
                                          hot ? colours::kCloseHotAlpha : colours::kCloseAlpha));
    // Centres the glyph horizontally and uses the same inset vertically. For example, a button 32
    // wide with a glyph 16 wide gives an inset of 8.
    const int inset = (button.Width() - m_art.closeGlyph.Width()) / 2;
    BlendClipped(frame, clip, m_art.closeGlyph, button.left + inset, button.top + inset);
}

}  // namespace recognize
