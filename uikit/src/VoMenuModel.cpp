/*
 * Holds the state of a vertical menu of equal rows, each with a rectangle, icon, text and hover
 * and changed flags. Reset must run first: it sizes the row list that every other method bounds
 * its work by, and lays the rows out one below another inside a margin. The setters and HoverAt
 * change rows or the hovered index. TakeChanged then reports the rectangles whose look moved on,
 * so only those need redrawing. Paint draws every row's fill, icon and text, then the shadow frame
 * over the whole surface.
 */
#include "uikit/VoMenuModel.h"

#include "uikit/MenuPlacement.h"
#include "uikit/UiScale.h"

namespace uikit {

namespace {

constexpr int kRowOpacity = 240;
constexpr ColorRef kRowColour = Rgb(235, 243, 249);
constexpr ColorRef kHoverColour = Rgb(215, 222, 229);

}  // namespace

void VoMenuModel::Reset(int itemWidth, int itemCount, int itemHeight, double scale) {
    m_nMargin = UiScale::Round(7, scale);
    m_nIconIndent = UiScale::Round(7, scale);
    m_nTextIndent = UiScale::Round(20, scale);
    m_bLeftAligned = false;
    m_nItemWidth = itemWidth;
    m_nItemHeight = itemHeight;
    m_nHover = kNoHover;
    // A negative count gives an empty menu. Every row is rebuilt blank, so icons, text and flags
    // from before are gone.
    m_items.assign(static_cast<std::size_t>(itemCount > 0 ? itemCount : 0), MenuItem{});
    for (int i = 0; i < Count(); ++i) {
        // For example, a margin of 7 and rows 24 high put row 0 at top 7 and row 1 at top 31.
        const int top = m_nMargin + i * itemHeight;
        m_items[static_cast<std::size_t>(i)].rc = UiRect{m_nMargin, top, m_nMargin + itemWidth, top + itemHeight};
    }
    // Rows plus the margin on each side: width 100 and three rows of 24 with margin 7 give 114 by
    // 86.
    m_size = UiSize{itemWidth + 2 * m_nMargin, Count() * itemHeight + 2 * m_nMargin};
}

void VoMenuModel::SetItem(int index, const PixelImage& icon, const std::u16string& text, bool deferHide) {
    // Out-of-range indexes are ignored silently.
    if (index < 0 || index >= Count()) return;
    MenuItem& item = m_items[static_cast<std::size_t>(index)];
    item.text = text;
    item.deferHide = deferHide;
    // Once a row has an icon it keeps it; later icons are dropped until Reset clears the row.
    if (item.icon.IsEmpty()) item.icon = icon;
    item.changed = true;
}

void VoMenuModel::SetFourthItemText(const std::u16string& text) {
    constexpr std::size_t kFourth = 3;
    // Does nothing when there are fewer than four rows, or when the text is unchanged, so equal
    // text does not force a redraw.
    if (m_items.size() <= kFourth || m_items[kFourth].text == text) return;
    m_items[kFourth].text = text;
    m_items[kFourth].changed = true;
}

void VoMenuModel::SetTextPlacement(bool leftAligned, int indent) {
    m_bLeftAligned = leftAligned;
    m_nTextIndent = indent;
}

int VoMenuModel::RowAt(UiPoint p) const { return MenuRowAt(p, m_nMargin, m_nItemWidth, m_nItemHeight, Count()); }

void VoMenuModel::HoverAt(UiPoint p) {
    // A point outside every row clears the hover rather than keeping the last row.
    const int row = RowAt(p);
    m_nHover = row < 0 ? kNoHover : row;
}

// A row is reported when its stored hover flag differs from the current hover index or it was
// marked changed. Both are brought up to date here, so a second call with nothing new returns an
// empty list.
std::vector<UiRect> VoMenuModel::TakeChanged() {
    std::vector<UiRect> changed;
    for (int i = 0; i < Count(); ++i) {
        MenuItem& item = m_items[static_cast<std::size_t>(i)];
        const bool hover = i == m_nHover;
        if (item.hover == hover && !item.changed) continue;
        item.hover = hover;
        item.changed = false;
        changed.push_back(item.rc);
    }
    return changed;
}

void VoMenuModel::Paint(const PixelView& dst, const ShadowFramePainter& shadow, const TextDrawer& drawText) const {
    for (int i = 0; i < Count(); ++i) {
        const MenuItem& item = Item(i);
        FillRect(dst, item.rc, Premultiplied(i == m_nHover ? kHoverColour : kRowColour, kRowOpacity));
        if (!item.icon.IsEmpty()) {
            const int x = item.rc.left + m_nIconIndent;
            // The icon is centred vertically: a row 24 high and an icon 16 high put it 4 below the
            // row's top.
            const int y = item.rc.top + (item.rc.Height() - item.icon.Height()) / 2;
            BlendStretched(dst, UiRect{x, y, x + item.icon.Width(), y + item.icon.Height()}, item.icon);
        }
        // Text is skipped when no drawer was given; the text box runs from the text indent to the
        // row's right edge.
        if (!item.text.empty() && drawText) {
            const UiRect textRect{item.rc.left + m_nTextIndent, item.rc.top, item.rc.right, item.rc.bottom};
            drawText(dst, textRect, item.text, m_bLeftAligned, kTextColour);
        }
    }
    // Drawn last, over the rows, across the full surface size from Reset.
    shadow.Paint(dst, UiRect{0, 0, m_size.width, m_size.height});
}

}  // namespace uikit
