/*
 * Draws and drives the option panels of the tool set. Layout, hit testing, press, hover and
 * changed-area queries go to each tool's COptionPanel. Release goes through the tool set so a
 * choice is stored, and Draw paints the background, the buttons with their glyph art, and the
 * colour swatches.
 */
#include "CToolPanels.h"

#include "uikit/UiScale.h"

namespace annotate {

using namespace panel_colours;

namespace {

// Full alpha, so panel fills hide whatever lies beneath.
std::uint32_t Opaque(uikit::ColorRef colour) { return uikit::Premultiplied(colour, 255); }

// A negative amount shrinks the box: Grown(b, -1) on 20×20 gives 18×18.
Box Grown(const Box& b, int by) { return {b.x - by, b.y - by, b.width + 2 * by, b.height + 2 * by}; }

}  // namespace

// Draws panel items given in window coordinates into a view that starts at origin.
class CToolPanels::Painter {
public:
    // The ring width is one pixel at the UI scale.
    Painter(const PixelView& target, Point origin, double scale)
        : m_target(target), m_origin(origin), m_nRing(uikit::UiScale::Round(1, scale)) {}

    void Fill(const Box& b, uikit::ColorRef colour) const {
        // Boxes are in window coordinates and are moved by the origin into the target.
        uikit::FillRect(m_target, Box{b.x - m_origin.x, b.y - m_origin.y, b.width, b.height}.Rect(), Opaque(colour));
    }

    void Button(const OptionItem& item, bool chosen, const PixelImage& glyph) const {
        if (item.pressed || item.hovered || chosen) Fill(item.box, item.pressed ? kPressed : chosen ? kChosen : kHovered);
        const Box& b = item.box;
        // The glyph is centred in the box: a 16-pixel glyph in a 24-pixel box starts 4 pixels in.
        const Box at{b.x + (b.width - glyph.Width()) / 2 - m_origin.x, b.y + (b.height - glyph.Height()) / 2 - m_origin.y,
                     glyph.Width(), glyph.Height()};
        uikit::BlendStretched(m_target, at.Rect(), glyph);
    }

    // A swatch is framed so that white shows on the white panel; the chosen
    // one wears an accent ring, a hovered one a grey ring.
    void Swatch(const OptionItem& item, bool chosen) const {
        // Layers are painted from the outside in. For a 20×20 swatch with a ring of 1, that gives
        // an accent or grey ring 24×24, background 22×22, the edge 20×20 and the colour 18×18.
        if (chosen || item.hovered || item.pressed) Fill(Grown(item.box, 2 * m_nRing), chosen ? kSwatchChosen : kSwatchHovered);
        Fill(Grown(item.box, m_nRing), kBackground);
        Fill(item.box, kSwatchEdge);
        Fill(Grown(item.box, -m_nRing), PaletteAt(item.value).colour);
    }

private:
    PixelView m_target;
    Point m_origin;
    int m_nRing;
};

CToolPanels::CToolPanels(CShotToolSet& tools, PanelArt art) : m_tools(tools), m_art(std::move(art)) {}

Box CToolPanels::Place(int tool, Point origin) {
    COptionPanel& panel = Panel(tool);
    // Layout first, so the rectangle returned reflects the new origin and scale.
    panel.Layout(origin, m_tools.Scale());
    return panel.Rect();
}

int CToolPanels::HitTest(int tool, Point p) const {
    return m_tools.Options(static_cast<ShotToolType>(tool)).Panel().HitTest(p);
}

bool CToolPanels::Press(int tool, Point p) { return Panel(tool).Press(p); }

// Goes through the tool set so a chosen item is also written to the settings; whether anything was
// chosen is dropped.
void CToolPanels::Release(int tool, Point p) { m_tools.Release(static_cast<ShotToolType>(tool), p); }

void CToolPanels::SetHover(int tool, int id) { Panel(tool).SetHover(id); }

void CToolPanels::CollectChanged(int tool, std::vector<Box>& boxes) { Panel(tool).CollectChanged(boxes); }

const PixelImage& CToolPanels::Glyph(ShotToolType tool, const OptionItem& item) const {
    // Style rows use the style art for any tool. Size rows use art that depends on the tool, with
    // thickness art for every other tool.
    if (item.kind == OptionKind::Style) return m_art.style[item.value];
    if (tool == kToolMosaic) return m_art.mosaic[item.value];
    if (tool == kToolText) return m_art.textSize[item.value];
    return m_art.thickness[item.value];
}

void CToolPanels::Draw(int tool, const PixelView& target, Point origin) const {
    const ShotToolType type = static_cast<ShotToolType>(tool);
    const CShotToolOptions& options = m_tools.Options(type);
    const Painter paint(target, origin, m_tools.Scale());
    // The background is painted first, so highlights and swatches are drawn over it.
    paint.Fill(options.Panel().Rect(), kBackground);
    for (const OptionItem& item : options.Panel().Items()) {
        switch (item.kind) {
            case OptionKind::Size: paint.Button(item, item.value == options.SizeIndex(), Glyph(type, item)); break;
            case OptionKind::Style: paint.Button(item, item.value == options.Style(), Glyph(type, item)); break;
            case OptionKind::Colour: paint.Swatch(item, item.value == options.ColourIndex()); break;
        }
    }
}

}  // namespace annotate
