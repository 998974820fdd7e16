/*
 * A scrolling list of fixed-height rows shown in eight slots, with selection, hover and a
 * ScrollBarUI. Scroll positions are in pixels, and row steps are multiples of the row height.
 * Calls do not draw; they set flags on the slots and the bar, and CollectChanged reports each
 * changed slot and the bar's column once. Layout builds the slots and the bar, so it must run
 * before the other calls.
 */
#include "uikit/VoListUI.h"

#include <algorithm>

namespace uikit {

void VoListUI::Layout(int top, int width, int rowHeight, int barWidth, int minThumb) {
    m_nVisibleRows = 8;
    m_nRowHeight = rowHeight;
    m_slots.assign(m_nVisibleRows, ListRowSlot{});
    for (int s = 0; s < m_nVisibleRows; ++s) {
        const int y0 = top + s * rowHeight, y1 = y0 + rowHeight;
        m_slots[s].full = {0, y0, width, y1};
        // The "noBar" rectangles stop one pixel short of the scroll bar column, and the "indented"
        // ones start at x 8.
        m_slots[s].noBar = {0, y0, width - barWidth - 1, y1};
        m_slots[s].indented = {8, y0, width, y1};
        m_slots[s].indentedNoBar = {8, y0, width - barWidth - 1, y1};
    }
    const int height = m_nVisibleRows * rowHeight;
    m_rcList = {0, top, width, top + height};
    // The bar occupies the list's right edge, and its visible length is the list's full height.
    m_scroll.Layout({width - barWidth, top, width, top + height}, height, minThumb);
    m_scroll.SetTotal(m_nCount * m_nRowHeight);
    m_scroll.MoveTo(m_nScrollPos);
    m_bScrollChanged = false;
}

int VoListUI::HitTest(UiPoint p) {
    // Hover is recomputed from scratch on each call.
    m_nHover = kListHitNothing;
    if (!m_rcList.Contains(p)) {
        m_nScrollHover = ScrollBarUI::kNoPart;
        return m_nHover;
    }
    // The bar is hit-tested only when there are more items than slots.
    m_nScrollHover = m_nCount > m_nVisibleRows ? m_scroll.PartAt(p) : ScrollBarUI::kNoPart;
    if (m_nScrollHover != ScrollBarUI::kNoPart) return m_nHover = kListHitScrollBar;
    for (std::size_t s = 0; s < m_slots.size(); ++s)
        if (m_slots[s].full.bottom > p.y) return m_nHover = static_cast<int>(s);
    return m_nHover;
}

void VoListUI::CollectChanged(bool inside, std::vector<int>& rows, std::vector<UiRect>& bars) {
    // A pointer outside the list clears the hover.
    if (!inside) m_nHover = kListHitNothing;
    if (m_nHover != kListHitScrollBar) m_nScrollHover = ScrollBarUI::kNoPart;
    for (std::size_t s = 0; s < m_slots.size(); ++s) {
        ListRowSlot& slot = m_slots[s];
        const bool hover = m_nHover == static_cast<int>(s);
        // A slot is reported when its hover state flipped or it was marked; its flags are then
        // reset, so each change is reported once.
        if (slot.hover == hover && !slot.changed) continue;
        slot.hover = hover;
        slot.changed = false;
        rows.push_back(static_cast<int>(s));
    }
    if (m_nScrollHover != m_nScrollDrawn || m_bScrollChanged) {
        m_nScrollDrawn = m_nScrollHover;
        m_bScrollChanged = false;
        bars.push_back(m_scroll.Column());
    }
}

void VoListUI::MarkAll() {
    for (ListRowSlot& slot : m_slots) slot.changed = true;
    m_bScrollChanged = true;
}

void VoListUI::MarkItem(int index) {
    // Turns an item index into a slot through FirstVisible; items outside the view are ignored.
    const int slot = index - FirstVisible();
    if (slot >= 0 && slot < static_cast<int>(m_slots.size())) m_slots[slot].changed = true;
}

void VoListUI::ScrollTo(int position) {
    m_nScrollPos = position;
    m_scroll.MoveTo(position);
    MarkAll();
}

bool VoListUI::Select(int index) {
    const int first = FirstVisible();
    // Only a visible, existing item other than the current one can be selected; both the old and
    // the new slot are marked.
    if (index < first || index >= first + m_nVisibleRows || index >= m_nCount || index == m_nSelected) return false;
    MarkItem(m_nSelected);
    MarkItem(index);
    m_nSelected = index;
    return true;
}

bool VoListUI::SelectAndReveal(int index) {
    // -1 is accepted only for an empty list.
    if (index >= m_nCount || index < -1 || (index == -1 && m_nCount > 0)) return false;
    int position = 0;
    if (index >= 0) {
        position = m_nScrollPos;
        // Scrolls just enough: up to put the row at the top, or down to make it the last visible
        // row; row 20 px, index 10 below the view gives (10 - 8 + 1) × 20 = 60.
        if (index * m_nRowHeight < m_nScrollPos) position = index * m_nRowHeight;
        else if (index >= FirstVisible() + m_nVisibleRows) position = (index - m_nVisibleRows + 1) * m_nRowHeight;
    }
    // Nothing changed, so nothing is marked.
    if (index == m_nSelected && position == m_nScrollPos) return true;
    m_nSelected = index;
    ScrollTo(position);
    return true;
}

bool VoListUI::SelectPrevious() {
    if (m_nSelected <= 0) return false;
    const int index = m_nSelected - 1;
    if (index < FirstVisible()) {
        m_nSelected = index;
        // The new selection is above the view, so the list scrolls up one row.
        ScrollTo(m_nScrollPos - m_nRowHeight);
        return true;
    }
    return Select(index);
}

bool VoListUI::SelectNext() {
    if (m_nSelected + 1 >= m_nCount) return false;
    const int index = m_nSelected + 1;
    if (index >= FirstVisible() + m_nVisibleRows) {
        m_nSelected = index;
        ScrollTo(m_nScrollPos + m_nRowHeight);
        return true;
    }
    return Select(index);
}

void VoListUI::SetCount(int count) {
    count = std::max(0, count);
    if (count < m_nCount) {
        // When shrinking, the scroll position is clamped so the last page stays full, and the
        // selection is clamped to the last index.
        const int last = count > m_nVisibleRows ? (count - m_nVisibleRows) * m_nRowHeight : 0;
        m_nScrollPos = std::min(m_nScrollPos, last);
        m_nSelected = std::min(m_nSelected, count - 1);
    }
    if (m_nSelected < 0 && count > 0) m_nSelected = 0;
    m_nCount = count;
    m_scroll.SetTotal(count * m_nRowHeight);
    ScrollTo(m_nScrollPos);
    // Ends by selecting the last item and scrolling it into view; an empty list passes -1.
    SelectAndReveal(count - 1);
}

bool VoListUI::ScrollByWheel(int delta) {
    if (m_nCount <= m_nVisibleRows || delta == 0) return false;
    // A negative delta scrolls down one row and a positive one scrolls up, within 0..MaxPosition.
    const int position = delta < 0 ? std::min(m_nScrollPos + m_nRowHeight, MaxPosition())
                                   : std::max(m_nScrollPos - m_nRowHeight, 0);
    if (position == m_nScrollPos) return false;
    ScrollTo(position);
    return true;
}

int VoListUI::OnButtonDown(int y) {
    if (m_nHover == kListHitScrollBar) {
        const UiRect thumb = m_scroll.Thumb();
        if (y < thumb.top || y >= thumb.bottom) {
            // A click on the track outside the thumb moves the thumb's near edge to y; the
            // position is then snapped down to a whole row, and any click on the bar returns
            // kListHitScrollBar.
            m_scroll.SetThumbTop(y < thumb.top ? y : y - m_scroll.ThumbLength());
            const int position = m_scroll.PositionOfThumbTop(m_scroll.Thumb().top);
            ScrollTo(position / m_nRowHeight * m_nRowHeight);
        }
        return kListHitScrollBar;
    }
    if (m_nHover < 0 || m_nHover >= m_nVisibleRows) return kListHitNothing;
    const int index = FirstVisible() + m_nHover;
    if (index >= m_nCount) return kListHitNothing;
    Select(index);
    // A row click selects the item and returns its index.
    return index;
}

void VoListUI::BeginThumbDrag(int y) {
    m_nDragStartY = m_nDragLastY = y;
    m_nDragStartTop = m_scroll.Thumb().top;
    m_bThumbPressed = true;
    m_bScrollChanged = true;
}

bool VoListUI::DragThumbTo(int y) {
    // The direction is down when the pointer moved past the last y or is still below the start,
    // and up otherwise.
    const ScrollBarUI::Direction direction = y == m_nDragLastY                        ? ScrollBarUI::kNoDirection
                                             : (y > m_nDragLastY || y > m_nDragStartY) ? ScrollBarUI::kDown
                                                                                       : ScrollBarUI::kUp;
    m_nDragLastY = y;
    if (direction == ScrollBarUI::kNoDirection) return false;
    m_scroll.SetThumbTop(m_nDragStartTop + (y - m_nDragStartY));
    m_bScrollChanged = true;
    const int exact = m_scroll.PositionOfThumbTop(m_scroll.Thumb().top);
    int position = exact / m_nRowHeight * m_nRowHeight;
    // Snaps down to a row, but up when dragging down: with rows of 20 and an exact position of 45,
    // down gives 60 and up gives 40.
    if (direction == ScrollBarUI::kDown && position < exact) position += m_nRowHeight;
    position = std::min(position, MaxPosition());
    if (position == m_nScrollPos) return false;
    // Sets the position without ScrollTo, so the thumb stays where it was dragged instead of
    // snapping to the row.
    m_nScrollPos = position;
    MarkAll();
    return true;
}

void VoListUI::EndThumbDrag() {
    m_bThumbPressed = false;
    // Marks the bar so that it is drawn again once the press ends.
    m_bScrollChanged = true;
}

}  // namespace uikit
