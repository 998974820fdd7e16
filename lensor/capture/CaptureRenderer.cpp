/*
 * Paints the overlay into pixel views in layers: the frozen screen and its shapes, a dim outside
 * the selection, the handles and size label, the current state's parts, and the badge on top. Each
 * step works in window coordinates through a Canvas, which shifts them into its view and clips
 * them. That lets one Draw serve a whole frame, a single damaged box painted into a scratch patch,
 * and the selection's picture for export.
 */
#include "CaptureRenderer.h"

#include <algorithm>
#include <string>

namespace capture {

using namespace colours;
using uikit::PixelImage;
using uikit::PixelView;
using uikit::UiRect;

namespace {

std::uint32_t Opaque(uikit::ColorRef colour) { return uikit::Premultiplied(colour, 255); }

// Copies the source pixels from (sx, sy) on into rect, clipped to both images.
void CopyPixels(const PixelView& target, const UiRect& rect, const PixelView& source, int sx, int sy) {
    // dx and dy map a target coordinate to a source one. With rect at (0,0) and sx=100, sy=50,
    // target pixel (3,4) reads source (103,54).
    const int dx = sx - rect.left, dy = sy - rect.top;
    // The source's extent in target coordinates, so the intersection keeps only the rows and
    // columns that both images hold.
    const UiRect fromSource{source.Bounds().left - dx, source.Bounds().top - dy, source.width - dx, source.height - dy};
    const UiRect r = uikit::Intersect(uikit::Intersect(rect, target.Bounds()), fromSource);
    for (int y = r.top; y < r.bottom; ++y) std::copy_n(&source.At(r.left + dx, y + dy), r.Width(), &target.At(r.left, y));
}

// RgbText reads shifts 16, 8 and 0 as red, green and blue.
int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

}  // namespace

// Where drawing lands: a view holding the overlay's pixels from origin on
// (the whole frame, one changed box of it, or the selection's picture).
// Everything is placed in window coordinates and clipped to the view.
class CCaptureRenderer::Canvas {
public:
    Canvas(const PixelView& view, Point origin) : m_view(view), m_origin(origin) {}

    const PixelView& View() const { return m_view; }
    Point Origin() const { return m_origin; }
    // The part of the window the view shows.
    Box Area() const { return {m_origin.x, m_origin.y, m_view.width, m_view.height}; }
    bool Touches(const Box& box) const { return !uikit::Intersect(Local(box), m_view.Bounds()).IsEmpty(); }

    void Fill(const Box& box, std::uint32_t pixel) const { uikit::FillRect(m_view, Local(box), pixel); }
    template <size_t N>
    void Fill(const std::array<Box, N>& boxes, std::uint32_t pixel) const {
        for (const Box& box : boxes) Fill(box, pixel);
    }
    void Blend(const Box& box, std::uint32_t pixel) const { uikit::BlendRect(m_view, Local(box), pixel); }
    void Stretch(const Box& box, const PixelImage& image) const { uikit::BlendStretched(m_view, Local(box), image); }
    void Text(ITextPainter& painter, const Box& box, const std::u16string& text, uikit::ColorRef colour) const {
        if (Touches(box)) painter.DrawText(m_view, Local(box), text, colour);
    }
    // The screen under the view; transparent black where there is none.
    void CopyScreen(const PixelView& screen) const {
        const UiRect wanted = Local(Box{0, 0, screen.width, screen.height});
        // When the screen does not cover the whole view, the view is cleared to 0 first, leaving
        // transparent black wherever the copy does not reach.
        if (uikit::Intersect(wanted, m_view.Bounds()) != m_view.Bounds()) uikit::FillRect(m_view, m_view.Bounds(), 0);
        CopyPixels(m_view, m_view.Bounds(), screen, m_origin.x, m_origin.y);
    }

private:
    UiRect Local(const Box& box) const {
        return {box.x - m_origin.x, box.y - m_origin.y, box.Right() - m_origin.x, box.Bottom() - m_origin.y};
    }

    PixelView m_view;
    Point m_origin;
};

std::u16string RgbText(std::uint32_t pixel) {
    // Example: pixel 0xFF102030 gives "RGB(16,32,48)"; the top byte is ignored.
    const std::string text = "RGB(" + std::to_string(Channel(pixel, 16)) + "," + std::to_string(Channel(pixel, 8)) +
                             "," + std::to_string(Channel(pixel, 0)) + ")";
    return std::u16string(text.begin(), text.end());
}

CCaptureRenderer::CCaptureRenderer(const PixelView& screen, const OverlayArt& art, ITextPainter& text,
                                   const IAnnotations* annotations, const IToolPanels* panels)
    : m_screen(screen), m_art(art), m_text(text), m_pAnnotations(annotations), m_pPanels(panels) {}

void CCaptureRenderer::Render(const PixelView& frame, const CCaptureController& controller) const {
    Draw(Canvas(frame, {0, 0}), controller);
}

void CCaptureRenderer::Render(const PixelView& frame, const CCaptureController& controller,
                              const Damage& damage) const {
    // With full damage the frame is drawn once instead of box by box.
    if (damage.full) return Render(frame, controller);
    for (const Box& box : damage.boxes) {
        const UiRect r = uikit::Intersect(box.Rect(), frame.Bounds());
        if (r.IsEmpty()) continue;
        // Each box gets its own scratch image, with the canvas origin at the box's corner. The
        // whole scene is drawn clipped to that image, layered as in a full render, and then copied
        // into the frame.
        PixelImage patch(r.Width(), r.Height());
        Draw(Canvas(patch.View(), {r.left, r.top}), controller);
        CopyPixels(frame, r, patch.View(), 0, 0);
    }
}

void CCaptureRenderer::Draw(const Canvas& canvas, const CCaptureController& controller) const {
    const CCaptureLayout& layout = controller.Layout();
    // The order sets the layering: the dim goes over the screen and shapes, the handles and label
    // over the dim, and the badge last, over everything.
    DrawBase(canvas);
    DrawDim(canvas, controller.Selection());
    canvas.Fill(layout.Handles(), Opaque(kAccent));
    DrawSizeLabel(canvas, layout);
    switch (controller.State()) {
        case CaptureState::Detecting:
            // While detecting, the thick frame comes before the magnifier, so the magnifier covers
            // it; while sweeping, the thin border is drawn after the magnifier instead.
            canvas.Fill(layout.ThickFrame(), Opaque(kAccent));
            DrawMagnifier(canvas, layout, controller.CursorPoint());
            break;
        case CaptureState::Sweeping:
            DrawMagnifier(canvas, layout, controller.CursorPoint());
            canvas.Fill(layout.Border(), Opaque(kAccent));
            break;
        case CaptureState::Selected:
            DrawToolbar(canvas, controller);
            break;
    }
    canvas.Stretch(layout.Badge(), m_art.badge);
}

// The frozen screen with the shapes on it.
void CCaptureRenderer::DrawBase(const Canvas& canvas) const {
    canvas.CopyScreen(m_screen);
    // Shapes go onto the screen copy, so they are dimmed with it and appear in the exported
    // picture.
    if (m_pAnnotations) m_pAnnotations->Draw(canvas.View(), canvas.Origin());
}

PixelImage CCaptureRenderer::RenderSelection(const Region& selection) const {
    PixelImage image(selection.Width(), selection.Height());
    const PixelView view = image.View();
    // The canvas origin is the selection's corner, so view pixel (0,0) is the selection's top-left
    // pixel.
    DrawBase(Canvas(view, {selection.left, selection.top}));
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x) view.At(x, y) |= 0xFF000000u;
    return image;
}

void CCaptureRenderer::DrawDim(const Canvas& canvas, const Region& s) const {
    const std::uint32_t dim = uikit::Premultiplied(kBlack, kDimAlpha);
    const Box a = canvas.Area();
    // The bands are measured from the canvas area, not the screen. Top and bottom span its full
    // width, and left and right span only the selection's height, so the corners are not blended
    // twice.
    const Box bands[4] = {{a.x, a.y, a.width, s.top - a.y},
                          {a.x, s.bottom + 1, a.width, a.Bottom() - s.bottom - 1},
                          {a.x, s.top, s.left - a.x, s.Height()},
                          {s.right + 1, s.top, a.Right() - s.right - 1, s.Height()}};
    for (const Box& band : bands) canvas.Blend(band, dim);
}

void CCaptureRenderer::DrawSizeLabel(const Canvas& canvas, const CCaptureLayout& layout) const {
    canvas.Fill(layout.SizeLabel(), Opaque(kBlack));
    canvas.Text(m_text, layout.SizeLabel(), layout.SizeText(), kWhite);
}

void CCaptureRenderer::DrawToolbar(const Canvas& canvas, const CCaptureController& controller) const {
    const CCaptureLayout& layout = controller.Layout();
    canvas.Fill(layout.Toolbar(), Opaque(kWhite));
    int tooltip = -1;
    for (int i = 0; i < kButtonCount; ++i) {
        const Box& b = layout.Button(i);
        const ToolbarButton& button = kToolbarButtons[i];
        // A button is filled when it is hovered or is the current tool. Its tooltip shows only for
        // a hovered button that is not current, and the last such index wins.
        const bool current = button.action == ButtonAction::Tool && button.argument == controller.Tool();
        if (controller.ButtonHovered(i) || current) canvas.Fill(b, Opaque(kButtonHover));
        if (controller.ButtonHovered(i) && !current) tooltip = i;
        const PixelImage& icon = m_art.icons[i];
        canvas.Stretch({b.x + (b.width - icon.Width()) / 2, b.y + (b.height - icon.Height()) / 2, icon.Width(),
                        icon.Height()},
                       icon);
    }
    // The option panel is drawn after the buttons and before the border, so the border is painted
    // over it where they meet.
    if (m_pPanels && controller.Tool() != kNoTool) m_pPanels->Draw(controller.Tool(), canvas.View(), canvas.Origin());
    canvas.Fill(layout.Border(), Opaque(kAccent));
    if (tooltip < 0) return;
    const Box& tip = layout.Tooltip(tooltip);
    const int u = layout.Metrics().border;
    // The tooltip is a kButtonHover box with a white inset of u, which leaves a frame u wide, and
    // its text goes on top.
    canvas.Fill(tip, Opaque(kButtonHover));
    canvas.Fill({tip.x + u, tip.y + u, tip.width - 2 * u, tip.height - 2 * u}, Opaque(kWhite));
    canvas.Text(m_text, tip, kToolbarButtons[tooltip].tooltip, kTooltipText);
}

void CCaptureRenderer::DrawMagnifier(const Canvas& canvas, const CCaptureLayout& layout, Point cursor) const {
    const Box box = layout.Magnifier(cursor);
    // {-1,-1}, the cursor before any move, has negative coordinates and draws nothing; a patch
    // that the magnifier does not touch skips the work.
    if (cursor.x < 0 || cursor.y < 0 || !canvas.Touches(box)) return;
    const LayoutMetrics& m = layout.Metrics();
    // half is the cursor's cell: with 25 cells it is 12, so the grid shows 12 pixels on each side
    // of the cursor.
    const int cells = m.magnifierCells, cell = m.magnifierCell, u = m.border, half = cells / 2;
    const int side = m.MagnifierSide();
    canvas.Fill({box.x, box.y, side, side}, Opaque(kWhite));
    for (int row = 0; row < cells; ++row) {
        for (int col = 0; col < cells; ++col) {
            const int sx = cursor.x - half + col, sy = cursor.y - half + row;
            const bool inside = sx < m_screen.width && sy < m_screen.height && sx >= 0 && sy >= 0;
            // Pixels outside the screen show as opaque black, and screen pixels are forced opaque.
            const std::uint32_t pixel = inside ? m_screen.At(sx, sy) | 0xFF000000u : Opaque(kBlack);
            canvas.Fill({box.x + u + col * cell, box.y + u + row * cell, cell, cell}, pixel);
        }
    }
    // Cross-hair: the centre row and column tinted.
    const std::uint32_t tint = uikit::Premultiplied(kAccent, kCrossHairAlpha);
    const int centre = u + half * cell;
    // The row spans the whole grid. The column is drawn in two halves, above and below the centre
    // cell, so that cell is tinted only once.
    canvas.Blend({box.x + u, box.y + centre, cells * cell, cell}, tint);
    canvas.Blend({box.x + centre, box.y + u, cell, half * cell}, tint);
    canvas.Blend({box.x + centre, box.y + centre + cell, cell, half * cell}, tint);

    const Box caption{box.x, box.y + side, box.width, m.magnifierCaption};
    canvas.Blend(caption, uikit::Premultiplied(kBlack, kCaptionAlpha));
    // Negative positions already returned above, so only the right and bottom edges are checked;
    // off the screen the caption reads 0.
    const bool onScreen = cursor.x < m_screen.width && cursor.y < m_screen.height;
    canvas.Text(m_text, caption, RgbText(onScreen ? m_screen.At(cursor.x, cursor.y) : 0), kWhite);
}

}  // namespace capture
