/*
 * Shared behaviour of shapes drawn as their own image. Renders start with BeginRender, which lets
 * previews repeat but only one final render happen. Show or ShowPixels replaces the image, and
 * DrawAt blends only its used part at the stored position.
 */
#include "CShotTool_Image.h"

namespace annotate {

void CShotTool_Image::SetColours(ColorRef colour, ColorRef second) {
    m_colour = colour;
    m_second = second;
}

void CShotTool_Image::SetStart(Point p) {
    CShotTool_Basic::SetStart(p);
    // Both end points equal the start, so a new shape reports no movement.
    m_end = m_prevEnd = p;
}

void CShotTool_Image::DrawAt(const PixelView& target, int dx, int dy) const {
    // The used part is offset by the image position, so only the touched pixels are blended.
    if (!m_image.IsEmpty() && !m_used.Empty())
        BlendPart(target, m_imagePos.x + m_used.x - dx, m_imagePos.y + m_used.y - dy, m_image, m_used);
}

bool CShotTool_Image::BeginRender(bool preview) {
    if (m_bRendered) return false;
    // Only a final render locks the shape; later previews and finals return false.
    m_bRendered = !preview;
    // Records the end that was drawn, so HasMoved stays false until the next drag.
    m_prevEnd = m_end;
    return true;
}

bool CShotTool_Image::MoveEnd(Point p) {
    if (p == m_end) return false;
    m_end = p;
    return true;
}

void CShotTool_Image::Show(const CAlphaMask& mask, Point position, bool plain, PointF centre, int mode) {
    ShowPixels(plain ? ColourPlain(mask, m_colour) : ColourRadial(mask, m_colour, m_second, centre, mode), position);
}

void CShotTool_Image::ShowPixels(PixelImage image, Point position) {
    m_image = std::move(image);
    // Resets the used part to the whole image. A narrower part must be set after this call.
    m_used = {0, 0, m_image.Width(), m_image.Height()};
    m_imagePos = position;
}

// Shared by the rectangle and ellipse. A shape whose start and end are the same pixel is cleared
// rather than drawn.
void CShotTool_Image::RenderInBox(bool preview, void (*rasterise)(CAlphaMask&, double, bool)) {
    if (!BeginRender(preview)) return;
    if (m_start == m_end) {
        Clear();
        return;
    }
    const Region box = Region::Spanned(m_start, m_end);
    CAlphaMask mask(box.Width(), box.Height());
    rasterise(mask, m_dWidth, Smooth(preview));
    Show(mask, {box.left, box.top}, Plain(preview), {0, 0}, 4);
}

}  // namespace annotate
