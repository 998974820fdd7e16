#include "CaptureController.h"

namespace capture {

CCaptureController::CCaptureController(const CCandidateList& candidates, const LayoutMetrics& metrics, Size screen,
                                       const std::array<Size, kButtonCount>& tooltipText, const Region& initial,
                                       IAnnotations* annotations)
    : m_candidates(candidates),
      m_selection(screen, initial, metrics.hitMargin),
      m_layout(metrics, screen, tooltipText),
      m_pAnnotations(annotations) {
    Relayout();
}

bool CCaptureController::Adjustable() const {
    return m_nTool == kNoTool && (!m_pAnnotations || (m_pAnnotations->Empty() && !m_pAnnotations->Drawing()));
}

void CCaptureController::Relayout() {
    m_layout.Update(m_selection.State(), m_selection.Selection());
    m_damage.full = true;
}

void CCaptureController::MoveMagnifier(Point p) {
    if (m_cursor != Point{-1, -1}) m_damage.boxes.push_back(m_layout.Magnifier(m_cursor));
    m_damage.boxes.push_back(m_layout.Magnifier(p));
}

void CCaptureController::MouseMove(Point p) {
    switch (m_selection.State()) {
        case CaptureState::Detecting:
            MoveMagnifier(p);
            if (m_selection.Highlight(m_candidates.Detect(p))) Relayout();
            break;
        case CaptureState::Sweeping:
            MoveMagnifier(p);
            if (m_selection.SweepTo(p)) Relayout();
            break;
        case CaptureState::Selected:
            if (m_selection.Adjusting()) {
                if (m_selection.AdjustTo(p)) Relayout();
            } else if (m_pAnnotations && m_pAnnotations->Drawing() && m_pAnnotations->Move(p)) {
                m_damage.full = true;
            }
            const int button = m_layout.ButtonAt(p);
            m_nHoverId = button < 0 ? kNoHover : kToolbarButtons[button].id;
            break;
    }
    m_cursor = p;
}

void CCaptureController::MouseLeave() { m_nHoverId = kNoHover; }

void CCaptureController::LeftDown(Point p) {
    switch (m_selection.State()) {
        case CaptureState::Detecting:
            m_selection.BeginSweep(p, m_candidates.Detect(p));
            m_selection.SweepTo(p);
            Relayout();
            break;
        case CaptureState::Sweeping:
            break;
        case CaptureState::Selected:
            m_nPressed = m_layout.ButtonAt(p);
            if (m_nPressed >= 0) break;
            if (Adjustable()) {
                m_selection.BeginAdjust(p, OnToolbar(p));
            } else if (m_pAnnotations && m_nTool != kNoTool && Selection().Contains(p)) {
                m_pAnnotations->Begin(p, m_nTool, Selection());
                m_damage.full = true;
            }
            break;
    }
}

EndRequest CCaptureController::LeftUp(Point p) {
    if (m_selection.State() == CaptureState::Sweeping) {
        m_selection.EndSweep();
        Relayout();
        return {};
    }
    if (m_selection.State() != CaptureState::Selected) return {};
    m_selection.EndAdjust();
    if (m_pAnnotations && m_pAnnotations->Drawing()) {
        m_pAnnotations->Finish(p);
        m_damage.full = true;
    }
    const int pressed = m_nPressed;
    m_nPressed = -1;
    if (pressed < 0 || m_layout.ButtonAt(p) != pressed) return {};
    return Press(pressed);
}

EndRequest CCaptureController::Press(int button) {
    const ToolbarButton& b = kToolbarButtons[button];
    switch (b.action) {
        case ButtonAction::Tool:
            m_nTool = m_nTool == b.argument ? kNoTool : b.argument;
            m_damage.full = true;
            return {};
        case ButtonAction::Undo:
            if (m_pAnnotations && !m_pAnnotations->Empty()) {
                m_pAnnotations->Undo();
                m_damage.full = true;
            }
            return {};
        case ButtonAction::Recognize: return {Ending::Recognize, b.argument};
        case ButtonAction::Preview: return {Ending::Preview, 0};
        case ButtonAction::Save: return {Ending::Save, 0};
        case ButtonAction::Cancel: return {Ending::Cancel, 0};
        case ButtonAction::Finish: return {Ending::Finish, 0};
    }
    return {};
}

EndRequest CCaptureController::DoubleClick(Point p) {
    if (m_selection.State() == CaptureState::Selected && Selection().Contains(p) && !OnToolbar(p))
        return {Ending::Save, 0};
    return {};
}

void CCaptureController::RefreshHover() {
    for (int i = 0; i < kButtonCount; ++i) {
        const bool hovered = m_nHoverId == kToolbarButtons[i].id;
        if (hovered == m_hovered[i]) continue;
        m_hovered[i] = hovered;
        m_damage.boxes.push_back(m_layout.Button(i));
        m_damage.boxes.push_back(m_layout.Tooltip(i));
    }
}

Damage CCaptureController::TakeDamage() {
    Damage taken = std::move(m_damage);
    m_damage = {};
    return taken;
}

CursorShape CCaptureController::Cursor(Point p) const {
    if (m_selection.State() != CaptureState::Selected) return CursorShape::Arrow;
    if (Adjustable()) return m_selection.AdjustCursor(p, OnToolbar(p));
    return Selection().Contains(p) && !OnToolbar(p) ? CursorShape::Cross : CursorShape::Arrow;
}

}  // namespace capture
