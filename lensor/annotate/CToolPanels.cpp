#include "CToolPanels.h"

#include "uikit/UiScale.h"

namespace annotate {

using namespace panel_colours;

namespace {

std::uint32_t Opaque(uikit::ColorRef colour) { return uikit::Premultiplied(colour, 255); }

Box Grown(const Box& b, int by) { return {b.x - by, b.y - by, b.width + 2 * by, b.height + 2 * by}; }

}  // namespace

CToolPanels::CToolPanels(CShotToolSet& tools, PanelArt art) : m_tools(tools), m_art(std::move(art)) {}

Box CToolPanels::Place(int tool, Point origin) {
    COptionPanel& panel = Panel(tool);
    panel.Layout(origin, m_tools.Scale());
    return panel.Rect();
}

int CToolPanels::HitTest(int tool, Point p) const {
    return m_tools.Options(static_cast<ShotToolType>(tool)).Panel().HitTest(p);
}

bool CToolPanels::Press(int tool, Point p) { return Panel(tool).Press(p); }

void CToolPanels::Release(int tool, Point p) { m_tools.Release(static_cast<ShotToolType>(tool), p); }

void CToolPanels::SetHover(int tool, int id) { Panel(tool).SetHover(id); }

void CToolPanels::CollectChanged(int tool, std::vector<Box>& boxes) { Panel(tool).CollectChanged(boxes); }

const PixelImage& CToolPanels::Glyph(ShotToolType tool, const OptionItem& item) const {
    if (item.kind == OptionKind::Style) return m_art.style[item.value];
    if (tool == kToolMosaic) return m_art.mosaic[item.value];
    if (tool == kToolText) return m_art.textSize[item.value];
    return m_art.thickness[item.value];
}

void CToolPanels::Draw(int tool, const PixelView& target) const {
    const ShotToolType type = static_cast<ShotToolType>(tool);
    const CShotToolOptions& options = m_tools.Options(type);
    uikit::FillRect(target, options.Panel().Rect().Rect(), Opaque(kBackground));
    for (const OptionItem& item : options.Panel().Items()) {
        switch (item.kind) {
            case OptionKind::Size:
                DrawButton(target, item, item.value == options.SizeIndex(), Glyph(type, item));
                break;
            case OptionKind::Style:
                DrawButton(target, item, item.value == options.Style(), Glyph(type, item));
                break;
            case OptionKind::Colour:
                DrawSwatch(target, item, item.value == options.ColourIndex());
                break;
        }
    }
}

void CToolPanels::DrawButton(const PixelView& target, const OptionItem& item, bool chosen,
                             const PixelImage& glyph) const {
    if (item.pressed || item.hovered || chosen)
        uikit::FillRect(target, item.box.Rect(), Opaque(item.pressed ? kPressed : chosen ? kChosen : kHovered));
    const Box& b = item.box;
    const Box at{b.x + (b.width - glyph.Width()) / 2, b.y + (b.height - glyph.Height()) / 2, glyph.Width(),
                 glyph.Height()};
    uikit::BlendStretched(target, at.Rect(), glyph);
}

// A swatch is framed so that white shows on the white panel; the chosen
// one wears an accent ring, a hovered one a grey ring.
void CToolPanels::DrawSwatch(const PixelView& target, const OptionItem& item, bool chosen) const {
    const int ring = uikit::UiScale::Round(1, m_tools.Scale());
    if (chosen || item.hovered || item.pressed)
        uikit::FillRect(target, Grown(item.box, 2 * ring).Rect(), Opaque(chosen ? kSwatchChosen : kSwatchHovered));
    uikit::FillRect(target, Grown(item.box, ring).Rect(), Opaque(kBackground));
    uikit::FillRect(target, item.box.Rect(), Opaque(kSwatchEdge));
    const Box inside = Grown(item.box, -ring);
    uikit::FillRect(target, inside.Rect(), Opaque(PaletteAt(item.value).colour));
}

}  // namespace annotate
