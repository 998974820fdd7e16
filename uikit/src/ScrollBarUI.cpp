/*
 * Vertical scroll bar geometry: turns a content length and a visible length into a thumb's length
 * and top inside a column, and turns a thumb top back into a scroll position. Layout stores the
 * column and visible length that SetTotal and MoveTo read, so it must come first.
 */
#include "uikit/ScrollBarUI.h"

#include <algorithm>
#include <cmath>

namespace uikit {

void ScrollBarUI::Layout(const UiRect& column, int visibleLength, int minThumb) {
    m_column = column;
    m_nVisible = visibleLength;
    m_nMinThumb = minThumb;
    // Recomputes the thumb from the stored total so that it follows the new column.
    SetTotal(m_nTotal);
}

void ScrollBarUI::SetTotal(int total) {
    m_nTotal = total;
    m_nThumbTop = TrackTop();
    m_bShown = m_nVisible < m_nTotal;
    m_bMinimum = false;
    if (!m_bShown) {
        m_nThumbLength = TrackLength();
        return;
    }
    // Visible × track / total, rounded up: visible 160, track 160, total 480 gives (25600 + 479) /
    // 480 = 54.
    m_nThumbLength = static_cast<int>((static_cast<long long>(m_nVisible) * TrackLength() + m_nTotal - 1) / m_nTotal);
    if (m_nThumbLength < m_nMinThumb) {
        m_nThumbLength = m_nMinThumb;
        // With an enlarged thumb, the mapping switches to the spare track over the scrollable
        // range, so the last position still reaches the bottom.
        m_bMinimum = true;
    }
}

void ScrollBarUI::MoveTo(int position) {
    if (!m_bShown) {
        m_nThumbTop = TrackTop();
        return;
    }
    const long long span = m_bMinimum ? TrackLength() - m_nMinThumb : TrackLength();
    const long long range = m_bMinimum ? m_nTotal - m_nVisible : m_nTotal;
    m_nThumbTop = TrackTop() + static_cast<int>(span * position / range);
    // Keeps the thumb's bottom inside the column.
    if (m_nThumbTop + m_nThumbLength > m_column.bottom) m_nThumbTop = m_column.bottom - m_nThumbLength;
}

int ScrollBarUI::PositionOfThumbTop(int top) const {
    if (!m_bShown) return 0;
    const double span = m_bMinimum ? TrackLength() - m_nMinThumb : TrackLength();
    const double range = m_bMinimum ? m_nTotal - m_nVisible : m_nTotal;
    // The inverse of MoveTo, rounded to the nearest position and clamped to 0..MaxPosition.
    const int position = span > 0 ? static_cast<int>(std::lround((top - TrackTop()) * range / span)) : 0;
    return std::clamp(position, 0, MaxPosition());
}

void ScrollBarUI::SetThumbTop(int top) {
    m_nThumbTop = std::clamp(top, TrackTop(), std::max(TrackTop(), m_column.bottom - m_nThumbLength));
}

ScrollBarUI::Part ScrollBarUI::PartAt(UiPoint p) const {
    if (!m_column.Contains(p)) return kNoPart;
    return Thumb().Contains(p) ? kThumb : kTrack;
}

void ScrollBarUI::ThumbPieces(UiRect& topCap, UiRect& middle, UiRect& bottomCap) const {
    const UiRect thumb = Thumb();
    const int half = HalfWidth();
    topCap = {thumb.left, thumb.top, thumb.right, thumb.top + half};
    bottomCap = {thumb.left, thumb.bottom - half, thumb.right, thumb.bottom};
    // The max keeps the middle piece from getting a negative height when the thumb is shorter than
    // its two caps.
    middle = {thumb.left, topCap.bottom, thumb.right, std::max(topCap.bottom, bottomCap.top)};
}

}  // namespace uikit
