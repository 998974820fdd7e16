/*
 * Tracks the capture rectangle through three states. Detecting follows highlighted windows, a
 * press moves to Sweeping, and EndSweep fixes the rectangle in Selected. In Selected, BeginAdjust
 * sets edge, corner or move flags from HitTest, AdjustTo applies each mouse move relative to the
 * previous point, and EndAdjust clears the flags that AdjustCursor also reads.
 */
#include "RegionSelection.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace capture {

namespace {

constexpr int kMinSweep = 5;

// Inclusive on both sides: with margin 4 and edge 100, values from 96 to 104 count as near.
bool Near(int value, int edge, int margin) { return std::abs(value - edge) <= margin; }

CursorShape CursorOf(DragZone zone) {
    switch (zone) {
        case DragZone::TopLeft:
        case DragZone::BottomRight: return CursorShape::SizeNWSE;
        case DragZone::TopRight:
        case DragZone::BottomLeft: return CursorShape::SizeNESW;
        case DragZone::Left:
        case DragZone::Right: return CursorShape::SizeWE;
        case DragZone::Top:
        case DragZone::Bottom: return CursorShape::SizeNS;
        case DragZone::Move: return CursorShape::SizeAll;
        case DragZone::None: break;
    }
    return CursorShape::Arrow;
}

}  // namespace

CRegionSelection::CRegionSelection(Size screen, const Region& initial, int hitMargin)
    : m_screen(screen), m_nHitMargin(hitMargin), m_selection(initial), m_detected(initial) {}

bool CRegionSelection::Highlight(const Region& detected) {
    m_detected = detected;
    // m_detected is stored before the state check, so EndSweep's fallback uses the latest
    // highlighted window.
    if (m_state != CaptureState::Detecting || m_selection == detected) return false;
    m_selection = detected;
    return true;
}

void CRegionSelection::BeginSweep(Point p, const Region& detected) {
    m_state = CaptureState::Sweeping;
    m_pressPoint = p;
    m_detected = detected;
}

bool CRegionSelection::SweepTo(Point p) {
    const Region swept = Region::Spanned(m_pressPoint, p);
    if (swept == m_selection) return false;
    m_selection = swept;
    return true;
}

void CRegionSelection::EndSweep() {
    m_state = CaptureState::Selected;
    // Example: a press at (10, 10) released at (13, 40) spans only 3 columns, so the detected
    // window is taken instead.
    if (m_selection.right - m_selection.left < kMinSweep || m_selection.bottom - m_selection.top < kMinSweep)
        m_selection = m_detected;
}

DragZone CRegionSelection::HitTest(Point p, bool onToolbar) const {
    const Region& s = m_selection;
    const int v = m_nHitMargin;
    const bool nearLeft = Near(p.x, s.left, v), nearRight = Near(p.x, s.right, v);
    const bool nearTop = Near(p.y, s.top, v), nearBottom = Near(p.y, s.bottom, v);
    const bool alongX = p.x >= s.left - v && p.x <= s.right + v;
    const bool alongY = p.y >= s.top - v && p.y <= s.bottom + v;
    // Corners are tested before edges, so in the overlap around a corner the corner wins and both
    // of its edges are dragged.
    if (nearLeft && nearTop) return DragZone::TopLeft;
    if (nearRight && nearTop) return DragZone::TopRight;
    if (nearLeft && nearBottom) return DragZone::BottomLeft;
    if (nearRight && nearBottom) return DragZone::BottomRight;
    if (nearLeft && alongY) return DragZone::Left;
    if (nearRight && alongY) return DragZone::Right;
    if (nearTop && alongX) return DragZone::Top;
    if (nearBottom && alongX) return DragZone::Bottom;
    // Edge and corner zones still win over the toolbar; only the move zone is suppressed there.
    if (s.Contains(p) && !onToolbar) return DragZone::Move;
    return DragZone::None;
}

bool CRegionSelection::BeginAdjust(Point p, bool onToolbar) {
    const DragZone zone = HitTest(p, onToolbar);
    m_bMove = zone == DragZone::Move;
    m_bLeft = zone == DragZone::TopLeft || zone == DragZone::BottomLeft || zone == DragZone::Left;
    m_bRight = zone == DragZone::TopRight || zone == DragZone::BottomRight || zone == DragZone::Right;
    m_bTop = zone == DragZone::TopLeft || zone == DragZone::TopRight || zone == DragZone::Top;
    m_bBottom = zone == DragZone::BottomLeft || zone == DragZone::BottomRight || zone == DragZone::Bottom;
    m_lastPoint = p;
    return Adjusting();
}

bool CRegionSelection::AdjustTo(Point p) {
    const Region before = m_selection;
    Region& s = m_selection;
    if (m_bMove) {
        // Moving clamps the new top-left so the whole region stays on screen: on a 1920-wide
        // overlay, a 200-wide region at left 1700 dragged right by 50 stops at 1720.
        const int left = std::clamp(s.left + p.x - m_lastPoint.x, 0, m_screen.width - s.Width());
        const int top = std::clamp(s.top + p.y - m_lastPoint.y, 0, m_screen.height - s.Height());
        s = s.Offset(left - s.left, top - s.top);
    }
    const int x = std::clamp(p.x, 0, m_screen.width - 1);
    const int y = std::clamp(p.y, 0, m_screen.height - 1);
    // During a move all the edge flags are false, so only the clamped offset above applies.
    if (m_bLeft) s.left = x;
    if (m_bRight) s.right = x;
    if (m_bTop) s.top = y;
    if (m_bBottom) s.bottom = y;
    // Dragging an edge past its opposite swaps both the edges and the flags, so the drag carries
    // on with the other edge: with left at 100, dragging right from 200 to 80 leaves left 80,
    // right 100 and m_bLeft set.
    if (s.left > s.right) {
        std::swap(s.left, s.right);
        std::swap(m_bLeft, m_bRight);
    }
    if (s.top > s.bottom) {
        std::swap(s.top, s.bottom);
        std::swap(m_bTop, m_bBottom);
    }
    // The next delta is measured from this unclamped point.
    m_lastPoint = p;
    return s != before;
}

void CRegionSelection::EndAdjust() { m_bMove = m_bLeft = m_bRight = m_bTop = m_bBottom = false; }

CursorShape CRegionSelection::AdjustCursor(Point p, bool onToolbar) const {
    if (m_bMove) return CursorShape::SizeAll;
    if ((m_bLeft || m_bRight) && (m_bTop || m_bBottom))
        return (m_bLeft && m_bTop) || (m_bRight && m_bBottom) ? CursorShape::SizeNWSE : CursorShape::SizeNESW;
    if (m_bLeft || m_bRight) return CursorShape::SizeWE;
    if (m_bTop || m_bBottom) return CursorShape::SizeNS;
    return CursorOf(HitTest(p, onToolbar));
}

}  // namespace capture
