#include "CaptureRenderer.h"

#include <algorithm>
#include <string>

namespace capture {

using namespace colours;
using uikit::PixelView;
using uikit::UiRect;

namespace {

std::uint32_t Opaque(uikit::ColorRef colour) { return uikit::Premultiplied(colour, 255); }

template <size_t N>
void Fill(const PixelView& target, const std::array<Box, N>& boxes, uikit::ColorRef colour) {
    for (const Box& box : boxes) uikit::FillRect(target, box.Rect(), Opaque(colour));
}

// Copies the source pixels from (sx, sy) on into rect, clipped to both images.
void CopyPixels(const PixelView& target, const UiRect& rect, const PixelView& source, int sx, int sy) {
    const int dx = sx - rect.left, dy = sy - rect.top;
    const UiRect fromSource{source.Bounds().left - dx, source.Bounds().top - dy, source.width - dx, source.height - dy};
    const UiRect r = uikit::Intersect(uikit::Intersect(rect, target.Bounds()), fromSource);
    for (int y = r.top; y < r.bottom; ++y) std::copy_n(&source.At(r.left + dx, y + dy), r.Width(), &target.At(r.left, y));
}

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

}  // namespace

std::u16string RgbText(std::uint32_t pixel) {
    const std::string text = "RGB(" + std::to_string(Channel(pixel, 16)) + "," + std::to_string(Channel(pixel, 8)) +
                             "," + std::to_string(Channel(pixel, 0)) + ")";
    return std::u16string(text.begin(), text.end());
}

CCaptureRenderer::CCaptureRenderer(const PixelView& screen, const OverlayArt& art, ITextPainter& text,
                                   const IAnnotations* annotations, const IToolPanels* panels)
    : m_screen(screen), m_art(art), m_text(text), m_pAnnotations(annotations), m_pPanels(panels) {}

void CCaptureRenderer::Render(const PixelView& target, const CCaptureController& controller) const {
    const CCaptureLayout& layout = controller.Layout();
    CopyPixels(target, target.Bounds(), m_screen, 0, 0);
    if (m_pAnnotations) m_pAnnotations->Draw(target, {0, 0});
    DrawDim(target, controller.Selection());
    Fill(target, layout.Handles(), kAccent);
    DrawSizeLabel(target, layout);
    switch (controller.State()) {
        case CaptureState::Detecting:
            Fill(target, layout.ThickFrame(), kAccent);
            DrawMagnifier(target, layout, controller.CursorPoint());
            break;
        case CaptureState::Sweeping:
            DrawMagnifier(target, layout, controller.CursorPoint());
            Fill(target, layout.Border(), kAccent);
            break;
        case CaptureState::Selected:
            DrawToolbar(target, controller);
            break;
    }
    uikit::BlendStretched(target, layout.Badge().Rect(), m_art.badge);
}

uikit::PixelImage CCaptureRenderer::RenderSelection(const Region& selection) const {
    uikit::PixelImage image(selection.Width(), selection.Height());
    const PixelView view = image.View();
    CopyPixels(view, view.Bounds(), m_screen, selection.left, selection.top);
    if (m_pAnnotations) m_pAnnotations->Draw(view, {selection.left, selection.top});
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) view.At(x, y) |= 0xFF000000u;
    return image;
}

void CCaptureRenderer::DrawDim(const PixelView& target, const Region& s) const {
    const std::uint32_t dim = uikit::Premultiplied(kBlack, kDimAlpha);
    const UiRect bands[4] = {{0, 0, target.width, s.top},
                             {0, s.bottom + 1, target.width, target.height},
                             {0, s.top, s.left, s.bottom + 1},
                             {s.right + 1, s.top, target.width, s.bottom + 1}};
    for (const UiRect& band : bands) uikit::BlendRect(target, band, dim);
}

void CCaptureRenderer::DrawSizeLabel(const PixelView& target, const CCaptureLayout& layout) const {
    uikit::FillRect(target, layout.SizeLabel().Rect(), Opaque(kBlack));
    m_text.DrawText(target, layout.SizeLabel().Rect(), layout.SizeText(), kWhite);
}

void CCaptureRenderer::DrawToolbar(const PixelView& target, const CCaptureController& controller) const {
    const CCaptureLayout& layout = controller.Layout();
    uikit::FillRect(target, layout.Toolbar().Rect(), Opaque(kWhite));
    int tooltip = -1;
    for (int i = 0; i < kButtonCount; ++i) {
        const Box& b = layout.Button(i);
        const ToolbarButton& button = kToolbarButtons[i];
        const bool current = button.action == ButtonAction::Tool && button.argument == controller.Tool();
        if (controller.ButtonHovered(i) || current) uikit::FillRect(target, b.Rect(), Opaque(kButtonHover));
        if (controller.ButtonHovered(i) && !current) tooltip = i;
        const uikit::PixelImage& icon = m_art.icons[i];
        const Box iconBox{b.x + (b.width - icon.Width()) / 2, b.y + (b.height - icon.Height()) / 2, icon.Width(),
                          icon.Height()};
        uikit::BlendStretched(target, iconBox.Rect(), icon);
    }
    if (m_pPanels && controller.Tool() != kNoTool) m_pPanels->Draw(controller.Tool(), target, {0, 0});
    Fill(target, layout.Border(), kAccent);
    if (tooltip < 0) return;
    const Box& tip = layout.Tooltip(tooltip);
    const int u = layout.Metrics().border;
    uikit::FillRect(target, tip.Rect(), Opaque(kButtonHover));
    uikit::FillRect(target, Box{tip.x + u, tip.y + u, tip.width - 2 * u, tip.height - 2 * u}.Rect(), Opaque(kWhite));
    m_text.DrawText(target, tip.Rect(), kToolbarButtons[tooltip].tooltip, kTooltipText);
}

void CCaptureRenderer::DrawMagnifier(const PixelView& target, const CCaptureLayout& layout, Point cursor) const {
    if (cursor.x < 0 || cursor.y < 0) return;
    const LayoutMetrics& m = layout.Metrics();
    const Box box = layout.Magnifier(cursor);
    const int cells = m.magnifierCells, cell = m.magnifierCell, u = m.border, half = cells / 2;
    const int side = m.MagnifierSide();
    uikit::FillRect(target, Box{box.x, box.y, side, side}.Rect(), Opaque(kWhite));
    for (int row = 0; row < cells; ++row) {
        for (int col = 0; col < cells; ++col) {
            const int sx = cursor.x - half + col, sy = cursor.y - half + row;
            const bool inside = sx < m_screen.width && sy < m_screen.height && sx >= 0 && sy >= 0;
            const std::uint32_t pixel = inside ? m_screen.At(sx, sy) | 0xFF000000u : Opaque(kBlack);
            uikit::FillRect(target, Box{box.x + u + col * cell, box.y + u + row * cell, cell, cell}.Rect(), pixel);
        }
    }
    // Cross-hair: the centre row and column tinted.
    const std::uint32_t tint = uikit::Premultiplied(kAccent, kCrossHairAlpha);
    const int centre = u + half * cell;
    uikit::BlendRect(target, Box{box.x + u, box.y + centre, cells * cell, cell}.Rect(), tint);
    uikit::BlendRect(target, Box{box.x + centre, box.y + u, cell, half * cell}.Rect(), tint);
    uikit::BlendRect(target, Box{box.x + centre, box.y + centre + cell, cell, half * cell}.Rect(), tint);

    const Box caption{box.x, box.y + side, box.width, m.magnifierCaption};
    uikit::BlendRect(target, caption.Rect(), uikit::Premultiplied(kBlack, kCaptionAlpha));
    const bool onScreen = cursor.x < m_screen.width && cursor.y < m_screen.height;
    m_text.DrawText(target, caption.Rect(), RgbText(onScreen ? m_screen.At(cursor.x, cursor.y) : 0), kWhite);
}

}  // namespace capture
