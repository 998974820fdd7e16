#pragma once
// The drawing tools' option panels as the overlay sees them: laid out,
// hit-tested and pressed through the tool objects (a chosen item is stored
// in the settings file at once), and drawn with the panels' glyphs.

#include <array>
#include <utility>

#include "CShotToolSet.h"
#include "ToolPanels.h"

namespace annotate {

// The glyphs of the panels' buttons, at the current scale.
struct PanelArt {
    std::array<PixelImage, 3> thickness;  // thin, medium and thick strokes
    std::array<PixelImage, 3> mosaic;     // small, medium and large blocks
    std::array<PixelImage, 3> textSize;   // small, medium and large text
    std::array<PixelImage, 2> style;      // shaded, plain
};

namespace panel_colours {
constexpr uikit::ColorRef kBackground = uikit::Rgb(255, 255, 255);
constexpr uikit::ColorRef kChosen = uikit::Rgb(208, 210, 211);
constexpr uikit::ColorRef kHovered = uikit::Rgb(230, 231, 232);
constexpr uikit::ColorRef kPressed = uikit::Rgb(185, 187, 188);
constexpr uikit::ColorRef kSwatchEdge = uikit::Rgb(180, 180, 180);
constexpr uikit::ColorRef kSwatchChosen = uikit::Rgb(0, 174, 255);
constexpr uikit::ColorRef kSwatchHovered = uikit::Rgb(150, 152, 153);
}  // namespace panel_colours

class CToolPanels : public capture::IToolPanels {
public:
    CToolPanels(CShotToolSet& tools, PanelArt art);
    // The glyphs may come later than the panels: nothing draws a panel before them.
    void SetArt(PanelArt art) { m_art = std::move(art); }

    Box Place(int tool, Point origin) override;
    int HitTest(int tool, Point p) const override;
    bool Press(int tool, Point p) override;
    void Release(int tool, Point p) override;
    void SetHover(int tool, int id) override;
    void CollectChanged(int tool, std::vector<Box>& boxes) override;
    void Draw(int tool, const PixelView& target, Point origin) const override;

private:
    COptionPanel& Panel(int tool) { return m_tools.Options(static_cast<ShotToolType>(tool)).Panel(); }
    const PixelImage& Glyph(ShotToolType tool, const OptionItem& item) const;
    class Painter;

    CShotToolSet& m_tools;
    PanelArt m_art;
};

}  // namespace annotate
