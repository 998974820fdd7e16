#pragma once
// What the popup menu shows, apart from its window: the rows with their
// icons and texts, the hovered row, which rows wait to be drawn again, and
// the drawing of the whole menu (rows, icons, shadow margin) into an image.

#include <functional>
#include <string>
#include <vector>

#include "uikit/Geometry.h"
#include "uikit/Pixels.h"
#include "uikit/ShadowFramePainter.h"

namespace uikit {

struct MenuItem {
    UiRect rc;                // the row in window coordinates
    PixelImage icon;          // empty: no icon
    std::u16string text;
    bool deferHide = false;   // the action runs while the menu is still shown
    bool hover = false;       // drawn in the hover state
    bool changed = false;     // must be drawn again
};

class VoMenuModel {
public:
    static constexpr int kNoHover = 10086;
    static constexpr ColorRef kTextColour = Rgb(31, 31, 31);

    // itemCount rows of itemWidth x itemHeight inside a transparent margin
    // (7 scaled) that holds the shadow; texts centred, 20 scaled from the left.
    void Reset(int itemWidth, int itemCount, int itemHeight, double scale);

    // Ignored for an index at or past the count. A row keeps the first
    // non-empty icon it is given.
    void SetItem(int index, const PixelImage& icon, const std::u16string& text, bool deferHide);
    // Renames the row at index 3 (when there is one) and marks it changed.
    void SetFourthItemText(const std::u16string& text);
    // Left-aligned texts start indent pixels from the row's left edge.
    void SetTextPlacement(bool leftAligned, int indent);

    // The row under the point (left and top inclusive), or -1.
    int RowAt(UiPoint p) const;
    // The hovered row becomes the one under the point, or none.
    void HoverAt(UiPoint p);
    void ClearHover() { m_nHover = kNoHover; }
    int Hover() const { return m_nHover; }

    // Brings every row's drawn state up to date and returns the rectangles
    // of the rows whose look changed.
    std::vector<UiRect> TakeChanged();

    int Count() const { return static_cast<int>(m_items.size()); }
    const MenuItem& Item(int index) const { return m_items[static_cast<std::size_t>(index)]; }
    int Margin() const { return m_nMargin; }
    UiSize WindowSize() const { return m_size; }

    // Draws one text into the image: (image, rectangle, text, left-aligned, colour).
    using TextDrawer = std::function<void(const PixelView&, const UiRect&, const std::u16string&, bool, ColorRef)>;
    // Draws the menu into an image of the window's size: row backgrounds
    // (hover colour on the hovered row), icons, texts, and the shadow in the margin.
    void Paint(const PixelView& dst, const ShadowFramePainter& shadow, const TextDrawer& drawText) const;

private:
    std::vector<MenuItem> m_items;
    int m_nHover = kNoHover;
    int m_nMargin = 0;
    int m_nItemWidth = 0;
    int m_nItemHeight = 0;
    int m_nIconIndent = 0;
    int m_nTextIndent = 0;
    bool m_bLeftAligned = false;
    UiSize m_size;
};

}  // namespace uikit
