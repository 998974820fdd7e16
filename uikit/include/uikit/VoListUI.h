#pragma once
// The model of a scrolling list of fixed-height rows that its owner window
// paints: visible row slots over a longer list, the selected item, the row
// under the mouse, a scroll bar and change flags that tell the owner what
// to repaint. Positions are in pixels and always whole rows.

#include <vector>

#include "uikit/ScrollBarUI.h"

namespace uikit {

constexpr int kListHitScrollBar = 100000;
constexpr int kListHitNothing = 100001;

struct ListRowSlot {
    UiRect full;            // the whole row
    UiRect noBar;           // without the scroll bar's column
    UiRect indented;        // 8 pixels in from the left
    UiRect indentedNoBar;
    bool changed = false;
    bool hover = false;
};

class VoListUI {
public:
    virtual ~VoListUI() = default;

    // Eight slots of rowHeight from top down, width wide, with a scroll bar
    // of barWidth at the right; minThumb is the scaled minimum thumb length.
    void Layout(int top, int width, int rowHeight, int barWidth, int minThumb);

    // The slot under the point, kListHitScrollBar or kListHitNothing; kept as the hover.
    virtual int HitTest(UiPoint p);
    // Appends the slots (indexes) and scroll bar columns that must be
    // repainted and forgets their changes; inside: the mouse is over the owner.
    virtual void CollectChanged(bool inside, std::vector<int>& rows, std::vector<UiRect>& bars);

    bool Select(int index);
    bool SelectAndReveal(int index);
    bool SelectPrevious();
    bool SelectNext();
    void SetCount(int count);
    bool ScrollByWheel(int delta);
    // A left press at y on the current hover: the item index pressed,
    // kListHitScrollBar or kListHitNothing.
    int OnButtonDown(int y);
    // The owner captures the mouse and calls DragThumbTo with the cursor's y
    // until the button is released, then EndThumbDrag.
    void BeginThumbDrag(int y);
    bool DragThumbTo(int y);
    void EndThumbDrag();

    int VisibleRows() const { return m_nVisibleRows; }
    int RowHeight() const { return m_nRowHeight; }
    int Count() const { return m_nCount; }
    int Selected() const { return m_nSelected; }
    int ScrollPos() const { return m_nScrollPos; }
    int Hover() const { return m_nHover; }
    int FirstVisible() const { return m_nScrollPos / m_nRowHeight; }
    const std::vector<ListRowSlot>& Slots() const { return m_slots; }
    const ScrollBarUI& ScrollBar() const { return m_scroll; }
    ScrollBarUI::Part ScrollHover() const { return m_nScrollHover; }
    bool ThumbPressed() const { return m_bThumbPressed; }
    const UiRect& ListRect() const { return m_rcList; }

private:
    void MarkAll();
    void MarkItem(int index);
    void ScrollTo(int position);
    int MaxPosition() const { return m_scroll.MaxPosition(); }

    int m_nVisibleRows = 5;
    int m_nRowHeight = 30;
    std::vector<ListRowSlot> m_slots;
    ScrollBarUI m_scroll;
    ScrollBarUI::Part m_nScrollHover = ScrollBarUI::kNoPart;
    ScrollBarUI::Part m_nScrollDrawn = ScrollBarUI::kNoPart;
    bool m_bScrollChanged = false;
    int m_nHover = kListHitNothing;
    UiRect m_rcList;
    int m_nCount = 0;
    int m_nScrollPos = 0;
    int m_nSelected = -1;
    bool m_bThumbPressed = false;
    int m_nDragStartY = 0;
    int m_nDragStartTop = 0;
    int m_nDragLastY = 0;
};

}  // namespace uikit
