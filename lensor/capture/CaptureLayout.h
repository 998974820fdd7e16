#pragma once
// Where the overlay's parts go for a given selection: handles, border,
// toolbar and its buttons, tooltips, badge, size label, option panel and
// magnifier.

#include <algorithm>
#include <array>
#include <string>

#include "CaptureGeometry.h"
#include "RegionSelection.h"
#include "ToolbarButtons.h"

namespace capture {

// Sizes in pixels at one UI scale.
struct LayoutMetrics {
    int handleHalf;       // t
    int border;           // u
    int hitMargin;        // v
    int toolbarHeight;
    int buttonGap;
    int toolbarGap;       // toolbar to selection
    int buttonSize;
    int iconSize;
    int panelHeight;
    int panelGap;         // toolbar to option panel
    int tooltipDistance;
    int tooltipPadX;
    int tooltipPadY;
    int badge;
    int badgeGap;
    int badgeOffset;
    int badgeBelowGap;    // badge under the selection while there is no toolbar
    int labelWidth;
    int labelHeight;
    int magnifierCells;   // screen pixels per side
    int magnifierCell;    // size of one enlarged pixel
    int magnifierCaption; // height of the caption panel
    int magnifierCaptionWidth;  // what the widest colour text needs; 0 until measured
    int magnifierGap;     // distance below the cursor

    static LayoutMetrics At(double scale);
    int ToolbarWidth() const { return kButtonCount * buttonSize + (kButtonCount + 1) * buttonGap; }
    int HandleSide() const { return 2 * handleHalf + border; }
    int MagnifierSide() const { return magnifierCells * magnifierCell + 2 * border; }
    // The square with its caption below; the caption may be the wider part.
    Size Magnifier() const {
        const int side = MagnifierSide();
        return {std::max(side, magnifierCaptionWidth), side + magnifierCaption};
    }
};

struct PanelPlacement {
    Point origin;
    bool above = false;  // no room below the toolbar
};

class CCaptureLayout {
public:
    // tooltipText: the measured size of each tooltip's text.
    CCaptureLayout(const LayoutMetrics& metrics, Size screen, const std::array<Size, kButtonCount>& tooltipText);

    void Update(CaptureState state, const Region& selection);

    const LayoutMetrics& Metrics() const { return m_metrics; }
    // Corners then edge midpoints: top-left, top-right, bottom-left,
    // bottom-right, left, right, top, bottom.
    const std::array<Box, 8>& Handles() const { return m_handles; }
    // The thin border: top, bottom, left, right strips inside the selection.
    const std::array<Box, 4>& Border() const { return m_border; }
    // The thick frame shown while detecting: strips as wide as the handles, centred on the edges.
    std::array<Box, 4> ThickFrame() const;
    const Box& Toolbar() const { return m_toolbar; }
    bool ToolbarInside() const { return m_bToolbarInside; }
    const Box& Button(int index) const { return m_buttons[index]; }
    const Box& Tooltip(int index) const { return m_tooltips[index]; }
    const Box& Badge() const { return m_badge; }
    const Box& SizeLabel() const { return m_sizeLabel; }
    const std::u16string& SizeText() const { return m_sizeText; }

    // The button under p, in hover order; -1 when none.
    int ButtonAt(Point p) const;
    // Where the option panel of a tool button goes.
    PanelPlacement Panel(int buttonIndex) const;
    // The magnifier for a cursor position: the enlarged square at its left
    // and its caption below it.
    Box Magnifier(Point cursor) const;

private:
    void PlaceToolbar(const Region& s);
    void PlaceBadgeBelow(const Region& s);
    void PlaceSizeLabel(const Region& s);
    Box PlaceTooltip(const Box& button, Size text) const;

    LayoutMetrics m_metrics;
    Size m_screen;
    std::array<Size, kButtonCount> m_tooltipText;
    Region m_selection;
    std::array<Box, 8> m_handles{};
    std::array<Box, 4> m_border{};
    Box m_toolbar;
    bool m_bToolbarInside = false;
    std::array<Box, kButtonCount> m_buttons{};
    std::array<Box, kButtonCount> m_tooltips{};
    Box m_badge;
    Box m_sizeLabel;
    std::u16string m_sizeText;
};

// "W × H" for a region.
std::u16string SizeText(const Region& selection);

}  // namespace capture
