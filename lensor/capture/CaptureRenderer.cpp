#include "CaptureRenderer.h"

#include <string>

namespace capture {

using namespace colours;

namespace {

void ForceOpaque(const PixelView& view) {
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) view.At(x, y) |= 0xFF000000u;
}

std::u16string Ascii(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

std::u16string RgbText(std::uint32_t pixel) {
    return Ascii("RGB(" + std::to_string(RedOf(pixel)) + "," + std::to_string(GreenOf(pixel)) + "," +
                 std::to_string(BlueOf(pixel)) + ")");
}

CCaptureRenderer::CCaptureRenderer(const PixelView& screen, const OverlayArt& art, ITextPainter& text,
                                   const IAnnotations* annotations)
    : m_screen(screen), m_art(art), m_text(text), m_pAnnotations(annotations) {}

void CCaptureRenderer::Render(const PixelView& target, const CCaptureController& controller) const {
    const CCaptureLayout& layout = controller.Layout();
    const Region& s = controller.Selection();
    CopyPixels(target, target.Bounds(), m_screen, 0, 0);
    if (m_pAnnotations) m_pAnnotations->Draw(target, {0, 0});
    DrawDim(target, s);
    DrawBoxes(target, layout.Handles().data(), layout.Handles().size(), kAccent);
    DrawSizeLabel(target, layout);
    switch (controller.State()) {
        case CaptureState::Detecting: {
            const std::array<Box, 4> frame = layout.ThickFrame();
            DrawBoxes(target, frame.data(), frame.size(), kAccent);
            DrawMagnifier(target, layout, controller.CursorPoint());
            break;
        }
        case CaptureState::Sweeping:
            DrawMagnifier(target, layout, controller.CursorPoint());
            DrawBoxes(target, layout.Border().data(), layout.Border().size(), kAccent);
            break;
        case CaptureState::Selected:
            DrawToolbar(target, controller);
            break;
    }
    BlendImage(target, layout.Badge().x, layout.Badge().y, m_art.badge.View());
}

CImage32 CCaptureRenderer::RenderSelection(const Region& selection) const {
    CImage32 image(selection.Width(), selection.Height(), Argb(255, 0, 0, 0));
    CopyPixels(image.View(), image.View().Bounds(), m_screen, selection.left, selection.top);
    if (m_pAnnotations) m_pAnnotations->Draw(image.View(), {selection.left, selection.top});
    ForceOpaque(image.View());
    return image;
}

void CCaptureRenderer::DrawDim(const PixelView& target, const Region& s) const {
    const Box bands[4] = {{0, 0, target.width, s.top},
                          {0, s.bottom + 1, target.width, target.height - s.bottom - 1},
                          {0, s.top, s.left, s.Height()},
                          {s.right + 1, s.top, target.width - s.right - 1, s.Height()}};
    for (const Box& band : bands) BlendBox(target, band, kBlack, kDimAlpha);
}

void CCaptureRenderer::DrawBoxes(const PixelView& target, const Box* boxes, size_t count, std::uint32_t rgb) const {
    for (size_t i = 0; i < count; ++i) FillBox(target, boxes[i], 0xFF000000u | rgb);
}

void CCaptureRenderer::DrawSizeLabel(const PixelView& target, const CCaptureLayout& layout) const {
    FillBox(target, layout.SizeLabel(), 0xFF000000u | kBlack);
    m_text.DrawText(target, layout.SizeLabel(), layout.SizeText(), kWhite);
}

void CCaptureRenderer::DrawToolbar(const PixelView& target, const CCaptureController& controller) const {
    const CCaptureLayout& layout = controller.Layout();
    FillBox(target, layout.Toolbar(), 0xFF000000u | kWhite);
    int tooltip = -1;
    for (int i = 0; i < kButtonCount; ++i) {
        const Box& b = layout.Button(i);
        const bool current = kToolbarButtons[i].action == ButtonAction::Tool && kToolbarButtons[i].argument == controller.Tool();
        if (controller.ButtonHovered(i) || current) FillBox(target, b, 0xFF000000u | kButtonHover);
        if (controller.ButtonHovered(i) && !current) tooltip = i;
        const CImage32& icon = m_art.icons[i];
        BlendImage(target, b.x + (b.width - icon.Width()) / 2, b.y + (b.height - icon.Height()) / 2, icon.View());
    }
    DrawBoxes(target, layout.Border().data(), layout.Border().size(), kAccent);
    if (tooltip < 0) return;
    const Box& tip = layout.Tooltip(tooltip);
    const int u = layout.Metrics().border;
    FillBox(target, tip, 0xFF000000u | kButtonHover);
    FillBox(target, {tip.x + u, tip.y + u, tip.width - 2 * u, tip.height - 2 * u}, 0xFF000000u | kWhite);
    m_text.DrawText(target, tip, kToolbarButtons[tooltip].tooltip, kTooltipText);
}

void CCaptureRenderer::DrawMagnifier(const PixelView& target, const CCaptureLayout& layout, Point cursor) const {
    if (cursor.x < 0 || cursor.y < 0) return;
    const LayoutMetrics& m = layout.Metrics();
    const Box box = layout.Magnifier(cursor);
    const int cells = m.magnifierCells, cell = m.magnifierCell, u = m.border;
    const int side = cells * cell + 2 * u;
    FillBox(target, {box.x, box.y, side, side}, 0xFF000000u | kWhite);
    const int half = cells / 2;
    for (int row = 0; row < cells; ++row) {
        for (int col = 0; col < cells; ++col) {
            const int sx = cursor.x - half + col, sy = cursor.y - half + row;
            const bool inside = sx >= 0 && sy >= 0 && sx < m_screen.width && sy < m_screen.height;
            const std::uint32_t pixel = inside ? m_screen.At(sx, sy) : 0xFF000000u;
            FillBox(target, {box.x + u + col * cell, box.y + u + row * cell, cell, cell}, pixel | 0xFF000000u);
        }
    }
    // Cross-hair through the centre cell.
    const int centre = u + half * cell;
    BlendBox(target, {box.x + u, box.y + centre, cells * cell, cell}, kAccent, 110);
    BlendBox(target, {box.x + centre, box.y + u, cell, half * cell}, kAccent, 110);
    BlendBox(target, {box.x + centre, box.y + centre + cell, cell, (half)*cell}, kAccent, 110);

    const Box caption{box.x, box.y + side, side, m.magnifierCaption};
    BlendBox(target, caption, kBlack, kCaptionAlpha);
    const bool onScreen = cursor.x < m_screen.width && cursor.y < m_screen.height;
    const std::uint32_t under = onScreen ? m_screen.At(cursor.x, cursor.y) : 0;
    m_text.DrawText(target, caption, RgbText(under), kWhite);
}

}  // namespace capture
