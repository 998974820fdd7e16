/*
 * Builds the item list once: three sizes, then optional swatches, then optional styles, with item
 * i answering to baseId + i. Layout places the items left to right at a scale, and hit tests rely
 * on the boxes and rect only it sets. Press, Release and SetHover change item flags and mark items
 * changed. CollectChanged hands out those boxes for repainting and clears the marks.
 */
#include "COptionPanel.h"

#include <algorithm>

#include "uikit/UiScale.h"

namespace annotate {

namespace {

constexpr int kSizeButtons = 3;
constexpr int kSwatchesPerRow = 5;
constexpr int kSwatches = 10;
constexpr int kStyles = 2;

}  // namespace

COptionPanel::COptionPanel(int baseId, bool colours, bool styles) : m_nBaseId(baseId) {
    for (int i = 0; i < kSizeButtons; ++i) m_items.push_back({OptionKind::Size, i, {}});
    if (colours)
        for (int i = 0; i < kSwatches; ++i) m_items.push_back({OptionKind::Colour, i, {}});
    if (styles)
        for (int i = 0; i < kStyles; ++i) m_items.push_back({OptionKind::Style, i, {}});
}

void COptionPanel::Layout(Point origin, double scale) {
    const int height = uikit::UiScale::Round(33, scale);
    const int gap = uikit::UiScale::Round(6, scale);
    const int button = uikit::UiScale::Odd(25, scale);
    const int rowGap = uikit::UiScale::Odd(3, scale);
    // Two swatch rows with three row gaps fit the height; e.g. a height of 33 and a row gap of 3
    // give (33 - 9) / 2 = 12.
    const int swatch = (height - 3 * rowGap) / 2;
    const int buttonTop = origin.y + (height - button) / 2;
    int x = origin.x + gap;
    int swatchesLeft = 0;
    for (OptionItem& item : m_items) {
        switch (item.kind) {
            case OptionKind::Size:
                item.box = {x, buttonTop, button, button};
                x += button + gap;
                break;
            case OptionKind::Colour: {
                // The swatch block starts 22 units past the last size button's right edge;
                // subtracting gap undoes the trailing gap.
                if (item.value == 0) swatchesLeft = x - gap + uikit::UiScale::Round(22, scale);
                // e.g. value 7 lands in column 2 of row 1.
                const int column = item.value % kSwatchesPerRow, row = item.value / kSwatchesPerRow;
                item.box = {swatchesLeft + column * (swatch + gap), origin.y + rowGap + row * (swatch + rowGap), swatch,
                            swatch};
                // x moves past all five columns, so styles start after the whole block.
                x = swatchesLeft + kSwatchesPerRow * (swatch + gap);
                break;
            }
            case OptionKind::Style:
                // The first style button is set off by 12 units in place of the usual gap.
                if (item.value == 0) x += uikit::UiScale::Round(12, scale) - gap;
                item.box = {x, buttonTop, button, button};
                x += button + gap;
                break;
        }
    }
    // m_items always holds the three size items, so back() exists; panels with styles span at
    // least 281 units.
    const bool styles = m_items.back().kind == OptionKind::Style;
    m_rect = {origin.x, origin.y, styles ? std::max(uikit::UiScale::Round(281, scale), x - origin.x) : x - origin.x,
              height};
}

int COptionPanel::IndexAt(Point p) const {
    // Points outside the panel are rejected early; otherwise the first item containing the point
    // wins.
    if (!m_rect.Contains(p)) return -1;
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].box.Contains(p)) return static_cast<int>(i);
    return -1;
}

int COptionPanel::HitTest(Point p) const {
    const int index = IndexAt(p);
    return index < 0 ? kNoOptionHover : m_nBaseId + index;
}

bool COptionPanel::Press(Point p) {
    const int index = IndexAt(p);
    if (index < 0) return false;
    // Marked changed so the pressed look is redrawn.
    m_items[index].pressed = m_items[index].changed = true;
    return true;
}

// Every pressed item is released and marked changed, but only one both pressed and under p is
// returned; a release elsewhere returns null.
const OptionItem* COptionPanel::Release(Point p) {
    const int index = IndexAt(p);
    const OptionItem* chosen = nullptr;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        OptionItem& item = m_items[i];
        if (!item.pressed) continue;
        item.pressed = false;
        item.changed = true;
        if (static_cast<int>(i) == index) chosen = &item;
    }
    return chosen;
}

void COptionPanel::SetHover(int id) {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        OptionItem& item = m_items[i];
        const bool hovered = id == m_nBaseId + static_cast<int>(i);
        // Only items whose hover state flips are marked; an id matching no item clears every
        // hover.
        if (item.hovered != hovered) item.changed = true;
        item.hovered = hovered;
    }
}

void COptionPanel::MarkChanged(OptionKind kind) {
    for (OptionItem& item : m_items)
        if (item.kind == kind) item.changed = true;
}

// Appends to boxes without clearing what the caller put there.
void COptionPanel::CollectChanged(std::vector<Box>& boxes) {
    for (OptionItem& item : m_items)
        if (item.changed) {
            boxes.push_back(item.box);
            item.changed = false;
        }
}

}  // namespace annotate
