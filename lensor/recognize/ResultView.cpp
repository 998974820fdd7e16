/*
 * Keeps a result window's picture, backdrop, status panel, blocks and close button, and turns
 * their changes into repaint rectangles. Setters only raise flags. Refresh compares the hot
 * element and the flags with what was last painted, returns a Damage and clears the flags. A
 * status change is held back until SetStatusLayout has placed the new panel.
 */
#include "ResultView.h"

#include <algorithm>
#include <utility>

namespace recognize {

void CResultView::SetImage(uikit::PixelImage image, uikit::UiPoint screenTopLeft, double scale) {
    m_image = std::move(image);
    m_screenTopLeft = screenTopLeft;
    m_dScale = scale;
    m_metrics = ResultMetrics::At(scale);
    // The client can be larger than the picture. The backdrop covers the whole client, so the area
    // past the picture stays black, then dimmed.
    m_client = recognize::ClientSize(m_image.Width(), m_image.Height(), m_metrics);
    m_backdrop = uikit::PixelImage(m_client.width, m_client.height);
    const uikit::PixelView backdrop = m_backdrop.View();
    uikit::FillRect(backdrop, backdrop.Bounds(), uikit::Premultiplied(colours::kBlack, 255));
    for (int y = 0; y < m_image.Height(); ++y) uikit::BlendRow(&backdrop.At(0, y), m_image.Row(y), m_image.Width());
    uikit::BlendRect(backdrop, backdrop.Bounds(), uikit::Premultiplied(colours::kBlack, colours::kDimAlpha));
    m_bFullRepaint = true;
}

void CResultView::MarkStatus() {
    m_bStatusChanged = true;
    m_bStatusNeedsLayout = true;
}

void CResultView::SetStatus(const std::u16string& text) {
    // Setting the same text while the panel is shown does nothing. Showing that same text again
    // after HideStatus still marks the panel.
    if (m_bStatusVisible && text == m_strStatus) return;
    m_strStatus = text;
    m_bStatusVisible = true;
    MarkStatus();
}

void CResultView::HideStatus() {
    if (!m_bStatusVisible) return;
    m_bStatusVisible = false;
    MarkStatus();
}

void CResultView::SetStatusLayout(const StatusLayout& layout) {
    m_statusLayout = layout;
    m_bStatusNeedsLayout = false;
}

void CResultView::AddBlock(COcrTextBlock block) {
    // New blocks start dirty so that the next refresh paints them.
    block.m_bDirty = true;
    m_blocks.push_back(std::move(block));
}

int CResultView::BlockAt(uikit::UiPoint p) const {
    for (std::size_t i = 0; i < m_blocks.size(); ++i)
        if (m_blocks[i].Contains(p)) return static_cast<int>(i);
    return -1;
}

void CResultView::PlaceCloseButton(int windowRight, int screenRight) {
    m_closeButton = CloseButtonRect(m_client.width, windowRight, screenRight, m_metrics);
    // The button's old place is not tracked, so the whole client is repainted.
    m_bFullRepaint = true;
}

Damage CResultView::Refresh() {
    Damage damage;
    const uikit::UiRect client = ClientRect();
    const bool closeHot = m_nHotElement == kHotClose;
    if (closeHot != m_bCloseHot) {
        m_bCloseHot = closeHot;
        damage.Add(Intersect(m_closeButton, client));
    }
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        COcrTextBlock& block = m_blocks[i];
        const bool hot = m_nHotElement == static_cast<int>(i);
        // Example: moving the hover from block 0 to block 2 damages both rectangles, one to clear
        // the old hover and one to show the new one.
        if (hot == block.m_bHot && !block.m_bDirty) continue;
        block.m_bHot = hot;
        block.m_bDirty = false;
        damage.Add(Intersect(block.Rect(), client));
    }
    // Waits while the new text still needs layout. Both the old shown area and the new plate are
    // added, so any vacated part is repainted too.
    if (m_bStatusChanged && !m_bStatusNeedsLayout) {
        m_bStatusChanged = false;
        damage.Add(Intersect(m_statusShown, client));
        m_statusShown = m_bStatusVisible ? m_statusLayout.plate : uikit::UiRect{};
        damage.Add(Intersect(m_statusShown, client));
    }
    if (m_bFullRepaint) {
        // A full repaint replaces the rectangles. The flags above were still cleared.
        m_bFullRepaint = false;
        damage.full = true;
        damage.rects.clear();
    }
    return damage;
}

std::u16string JoinSelected(const std::vector<COcrTextBlock>& blocks, const std::u16string& separator) {
    std::u16string joined;
    bool first = true;
    for (const COcrTextBlock& block : blocks) {
        if (!block.m_bSelected || block.m_strText.empty()) continue;
        // The separator goes only between kept texts. With ", ", selected "a", unselected "b",
        // selected "" and selected "c" join to "a, c".
        if (!first) joined += separator;
        joined += block.m_strText;
        first = false;
    }
    return joined;
}

}  // namespace recognize
