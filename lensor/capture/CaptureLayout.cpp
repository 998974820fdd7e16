/*
 * Turns a UI scale into pixel sizes and, for a selection and a capture state, computes every box
 * the overlay draws. Each placement tries a preferred side and falls back when that side would
 * leave the screen. Update must run after each change of selection or state, because ButtonAt,
 * Panel and the box getters read what it stored.
 */
#include "CaptureLayout.h"

#include <algorithm>
#include <string>

#include "uikit/UiScale.h"

namespace capture {

LayoutMetrics LayoutMetrics::At(double scale) {
    using uikit::UiScale::Odd;
    using uikit::UiScale::Round;
    // m{} zero-initialises every field, so magnifierCaptionWidth stays 0 here; toolbarGap,
    // panelGap and magnifierCells do not scale.
    LayoutMetrics m{};
    m.handleHalf = Round(2, scale);
    m.border = Round(1, scale);
    m.hitMargin = Round(4, scale);
    m.toolbarHeight = Odd(35, scale);
    m.buttonGap = Round(6, scale);
    m.toolbarGap = 3;
    m.buttonSize = Odd(25, scale);
    m.iconSize = Odd(19, scale);
    m.panelHeight = Round(33, scale);
    m.panelGap = 2;
    m.tooltipDistance = Round(23, scale);
    m.tooltipPadX = Round(6, scale);
    m.tooltipPadY = Round(3, scale);
    m.badge = Round(32, scale);
    m.badgeGap = Round(50, scale);
    m.badgeOffset = Round(5, scale);
    m.badgeBelowGap = Round(10, scale);
    m.labelWidth = Round(90, scale);
    m.labelHeight = Round(27, scale);
    m.magnifierCells = 25;
    m.magnifierCell = Round(4, scale);
    m.magnifierCaption = Round(26, scale);
    m.magnifierGap = Round(30, scale);
    return m;
}

std::u16string SizeText(const Region& selection) {
    // Example: left 10, right 109, top 0, bottom 49 gives "100 × 50". The digits are ASCII, so
    // widening them byte by byte is exact.
    const std::string digits[2] = {std::to_string(selection.Width()), std::to_string(selection.Height())};
    std::u16string text(digits[0].begin(), digits[0].end());
    text += u" \u00D7 ";
    text.append(digits[1].begin(), digits[1].end());
    return text;
}

CCaptureLayout::CCaptureLayout(const LayoutMetrics& metrics, Size screen,
                               const std::array<Size, kButtonCount>& tooltipText)
    : m_metrics(metrics), m_screen(screen), m_tooltipText(tooltipText) {}

void CCaptureLayout::Update(CaptureState state, const Region& s) {
    m_selection = s;
    const int t = m_metrics.handleHalf, side = m_metrics.HandleSide(), u = m_metrics.border;
    const int midX = (s.left + s.right) / 2, midY = (s.top + s.bottom) / 2;
    const Point centres[8] = {{s.left, s.top}, {s.right, s.top},    {s.left, s.bottom}, {s.right, s.bottom},
                              {s.left, midY},  {s.right, midY},     {midX, s.top},      {midX, s.bottom}};
    // Each handle is a square of side 2t+u starting t before its centre. With t=2, u=1 and centre
    // x=100 it covers 98 to 102, which puts the centre pixel in the middle.
    for (int i = 0; i < 8; ++i) m_handles[i] = {centres[i].x - t, centres[i].y - t, side, side};
    // The strips lie inside the selection: the bottom one starts at bottom+1-u, so with u=1 it is
    // exactly the bottom row.
    m_border = {Box{s.left, s.top, s.Width(), u}, Box{s.left, s.bottom + 1 - u, s.Width(), u},
                Box{s.left, s.top, u, s.Height()}, Box{s.right + 1 - u, s.top, u, s.Height()}};

    if (state == CaptureState::Selected) {
        PlaceToolbar(s);
    } else {
        // An empty toolbar makes ButtonAt return -1 outside the selected state.
        m_toolbar = {};
        m_bToolbarInside = false;
        m_buttons.fill({});
        m_tooltips.fill({});
        PlaceBadgeBelow(s);
    }
    PlaceSizeLabel(s);
    m_sizeText = capture::SizeText(s);
}

std::array<Box, 4> CCaptureLayout::ThickFrame() const {
    const Region& s = m_selection;
    const int t = m_metrics.handleHalf, side = m_metrics.HandleSide();
    // Each strip starts t before its edge and is one handle side wide, centred on the edge like
    // the handles.
    return {Box{s.left - t, s.top - t, s.Width() + 2 * t, side}, Box{s.left - t, s.bottom - t, s.Width() + 2 * t, side},
            Box{s.left - t, s.top - t, side, s.Height() + 2 * t}, Box{s.right - t, s.top - t, side, s.Height() + 2 * t}};
}

void CCaptureLayout::PlaceToolbar(const Region& s) {
    const LayoutMetrics& m = m_metrics;
    const int width = m.ToolbarWidth(), height = m.toolbarHeight;
    m_bToolbarInside = false;
    // The toolbar goes below the selection, then above it, and when neither fits it sits inside
    // the selection's bottom edge. Example: screen height 1080, height 35, gap 3, bottom 1060:
    // 1064+35 passes 1080, so with top 200 the toolbar goes to y=162.
    int y = s.bottom + 1 + m.toolbarGap;
    if (y + height > m_screen.height) {
        if (s.top >= height + m.toolbarGap) {
            y = s.top - m.toolbarGap - height;
        } else {
            y = s.bottom + 1 - height;
            m_bToolbarInside = true;
        }
    }
    // Near the left edge, the toolbar aligns with the selection's left side and the badge goes to
    // the toolbar's right. Otherwise the toolbar ends at the selection's right edge and the badge
    // sits badgeGap to its left.
    const bool alignLeft = s.right < width + m.badgeGap;
    const int x = alignLeft ? s.left : s.right + 1 - width;
    m_toolbar = {x, y, width, height};

    const int badgeX = alignLeft ? x + width + m.badgeGap - m.badge : x - m.badgeGap;
    m_badge = {badgeX, y + m.badgeOffset, m.badge, m.badge};

    const int buttonY = y + (height - m.buttonSize) / 2;
    for (int i = 0; i < kButtonCount; ++i) {
        // Buttons run left to right with a gap before each and are centred vertically;
        // ToolbarWidth adds one more gap at the end.
        m_buttons[i] = {x + m.buttonGap + i * (m.buttonSize + m.buttonGap), buttonY, m.buttonSize, m.buttonSize};
        m_tooltips[i] = PlaceTooltip(m_buttons[i], m_tooltipText[i]);
    }
}

Box CCaptureLayout::PlaceTooltip(const Box& button, Size text) const {
    const LayoutMetrics& m = m_metrics;
    const int width = text.width + 2 * m.tooltipPadX, height = text.height + 2 * m.tooltipPadY;
    int y = button.Bottom() + m.tooltipDistance;  // clear of the cursor's arrow
    if (y + height > m_screen.height) y = button.y - m.tooltipDistance - height;
    // Centred under the button, but never cut by the screen's sides.
    const int x = std::clamp(button.x + (button.width - width) / 2, 0, std::max(0, m_screen.width - width));
    return {x, y, width, height};
}

void CCaptureLayout::PlaceBadgeBelow(const Region& s) {
    const LayoutMetrics& m = m_metrics;
    int y = s.bottom + 1 + m.badgeBelowGap;
    if (y + m.badge > m_screen.height) y = s.top - m.badgeBelowGap - m.badge;
    // A selection as high as the screen leaves no room either way: keep the badge on screen.
    y = std::clamp(y, 0, std::max(0, m_screen.height - m.badge));
    // Right-aligned with the selection, unless the selection is narrower than the badge; then
    // left-aligned.
    const int x = s.Width() < m.badge ? s.left : s.right + 1 - m.badge;
    m_badge = {x, y, m.badge, m.badge};
}

void CCaptureLayout::PlaceSizeLabel(const Region& s) {
    const LayoutMetrics& m = m_metrics;
    // The gap clears the handles, which reach handleHalf beyond the edge, plus the border.
    const int gap = m.handleHalf + m.border;
    // Tried above the selection, then below it, then inside its top edge when neither fits.
    int y = s.top - gap - m.labelHeight;
    if (y < 0) {
        y = s.bottom + 1 + gap;
        if (y + m.labelHeight > m_screen.height) y = s.top + gap;
    }
    int x = s.left;
    // Moved to end at the selection's right edge when it would pass the screen's right side.
    if (x + m.labelWidth > m_screen.width) x = s.right + 1 - m.labelWidth;
    m_sizeLabel = {x, y, m.labelWidth, m.labelHeight};
}

int CCaptureLayout::ButtonAt(Point p) const {
    if (m_toolbar.Empty()) return -1;
    // The first button in kHoverOrder that contains p is returned.
    for (int index : kHoverOrder)
        if (m_buttons[index].Contains(p)) return index;
    return -1;
}

PanelPlacement CCaptureLayout::Panel(int buttonIndex) const {
    const LayoutMetrics& m = m_metrics;
    const int below = m_toolbar.Bottom() + m.panelGap;
    // Below the toolbar when the panel fits there, above it otherwise, and always starting at the
    // button's x.
    if (below + m.panelHeight <= m_screen.height) return {{m_buttons[buttonIndex].x, below}, false};
    return {{m_buttons[buttonIndex].x, m_toolbar.y - m.panelGap - m.panelHeight}, true};
}

Box CCaptureLayout::Magnifier(Point cursor) const {
    const Size size = m_metrics.Magnifier();
    int y = cursor.y + m_metrics.magnifierGap;
    // Example: screen width 1920, a magnifier 102 wide, cursor x 1850: 1952 passes 1920, so x
    // becomes 1748, left of the cursor.
    if (y + size.height > m_screen.height) y = cursor.y - m_metrics.magnifierGap - size.height;
    int x = cursor.x;
    if (x + size.width > m_screen.width) x = cursor.x - size.width;
    return {x, y, size.width, size.height};
}

}  // namespace capture
