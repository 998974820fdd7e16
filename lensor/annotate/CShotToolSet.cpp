/*
 * Holds the options of the seven tools, in an array indexed by ShotToolType. It turns each tool's
 * stored size index into a pixel width or text height for new shapes, and reads the settings file
 * only on the first load.
 */
#include "CShotToolSet.h"

#include "uikit/UiScale.h"

namespace annotate {

// The array must follow the enum order: rectangle, ellipse, arrow, line, curve, mosaic, text. The
// first numbers are the panels' base ids, which do not follow that order (mosaic 800, text 700).
CShotToolSet::CShotToolSet(double scale, int textBaseHeight)
    : m_dScale(scale),
      m_nTextBaseHeight(textBaseHeight),
      m_tools{CShotToolOptions(200, {"rectangle_cudu", "rectangle_color", "rectangle_style"}),
              CShotToolOptions(300, {"ellipse_cudu", "ellipse_color", "ellipse_style"}),
              CShotToolOptions(400, {"arrow_cudu", "arrow_color", "arrow_style"}),
              CShotToolOptions(500, {"line_cudu", "line_color", "line_style"}),
              CShotToolOptions(600, {"curve_cudu", "curve_color", ""}),
              CShotToolOptions(800, {"mosaic_size", "", ""}),
              CShotToolOptions(700, {"word_font", "word_color", ""})} {}

void CShotToolSet::LoadOnce(const std::string& path) {
    if (m_bLoaded) return;
    // Set before Open, so even a file that fails to read is not tried a second time.
    m_bLoaded = true;
    m_settings.Open(path);
    for (CShotToolOptions& tool : m_tools) tool.Load(m_settings);
}

double CShotToolSet::Width(ShotToolType tool) const {
    static constexpr double kStroke[3] = {1, 4, 8};
    static constexpr double kArrow[3] = {1.5, 2, 2.7};
    static constexpr int kBlock[3] = {5, 8, 11};
    const int size = m_tools[tool].SizeIndex();
    // Widths grow with a scale above 1 but never shrink below it. At scale 1.5 with size 2, an
    // arrow is 2.7 × 1.5 = 4.05 pixels wide.
    const double grow = m_dScale > 1 ? m_dScale : 1.0;
    switch (tool) {
        case kToolArrow: return kArrow[size] * grow;
        // The mosaic block is rounded by the UI scale instead, so it can shrink below 1.
        case kToolMosaic: return uikit::UiScale::Round(kBlock[size], m_dScale);
        default: return kStroke[size] * grow;
    }
}

int CShotToolSet::TextHeight() const {
    // 1, 1.9 and 3.8 times, in tenths so that the truncation does not
    // depend on how the floating-point unit rounds 1.9.
    static constexpr int kTenths[3] = {10, 19, 38};
    // Integer arithmetic: with a base of 21 and index 1, 21 × 19 / 10 = 39.
    return m_nTextBaseHeight * kTenths[m_tools[kToolText].SizeIndex()] / 10;
}

}  // namespace annotate
