/*
 * Routes mouse events through the selection's three states. While detecting, it highlights the
 * candidate under the cursor. While sweeping, it drags out a region. Once selected, the toolbar,
 * the current tool and its option panel take the input. A left press records what it hit and the
 * release acts on it, so a toolbar button fires only when press and release land on the same
 * button. Changes that move the layout go through Relayout and mark the whole window dirty;
 * smaller changes add boxes to the pending damage, which the caller collects with TakeDamage.
 */
#include "CaptureController.h"

namespace capture {

CCaptureController::CCaptureController(const CCandidateList& candidates, const LayoutMetrics& metrics, Size screen,
                                       const std::array<Size, kButtonCount>& tooltipText, const Region& initial,
                                       IAnnotations* annotations, IToolPanels* panels)
    : m_candidates(candidates),
      m_selection(screen, initial, metrics.hitMargin),
      m_layout(metrics, screen, tooltipText),
      m_pAnnotations(annotations),
      m_pPanels(panels) {
    // Lays out for the initial selection, so the first frame has its handles, label and toolbar in
    // place and is repainted whole.
    Relayout();
}

bool CCaptureController::Adjustable() const {
    // With no annotations object nothing can be drawn, so only the tool decides.
    return m_nTool == kNoTool && (!m_pAnnotations || (m_pAnnotations->Empty() && !m_pAnnotations->Drawing()));
}

void CCaptureController::Relayout() {
    m_layout.Update(m_selection.State(), m_selection.Selection());
    // Handles, border, toolbar and label may all have moved, so the whole window is repainted
    // instead of tracking each box.
    m_damage.full = true;
}

void CCaptureController::MoveMagnifier(Point p) {
    // m_cursor still holds the previous position here, because MouseMove updates it last, so the
    // old magnifier box is repainted away; {-1,-1} means there was no earlier position and nothing
    // to erase.
    if (m_cursor != Point{-1, -1}) m_damage.boxes.push_back(m_layout.Magnifier(m_cursor));
    m_damage.boxes.push_back(m_layout.Magnifier(p));
}

void CCaptureController::MouseMove(Point p) {
    switch (m_selection.State()) {
        case CaptureState::Detecting:
            MoveMagnifier(p);
            // Relayout runs only when Highlight returns true, so a move within one candidate
            // repaints just the magnifier.
            if (m_selection.Highlight(m_candidates.Detect(p))) Relayout();
            break;
        case CaptureState::Sweeping:
            MoveMagnifier(p);
            if (m_selection.SweepTo(p)) Relayout();
            break;
        case CaptureState::Selected:
            // The magnifier is not moved in this state, and an adjustment under way takes the move
            // ahead of any shape being drawn.
            if (m_selection.Adjusting()) {
                if (m_selection.AdjustTo(p)) Relayout();
            } else if (m_pAnnotations && m_pAnnotations->Drawing() && m_pAnnotations->Move(p)) {
                m_damage.full = true;
            }
            // The hover id comes from the toolbar first, then from the current tool's panel; the
            // buttons' looks follow later in RefreshHover.
            const int button = m_layout.ButtonAt(p);
            if (button >= 0) {
                m_nHoverId = kToolbarButtons[button].id;
            } else {
                m_nHoverId = m_pPanels && m_nTool != kNoTool ? m_pPanels->HitTest(m_nTool, p) : kNoHover;
            }
            break;
    }
    // Recorded in every state, so the next MoveMagnifier and CursorPoint see this position.
    m_cursor = p;
}

// Only the id is cleared; the buttons drop their hovered look at the next RefreshHover.
void CCaptureController::MouseLeave() { m_nHoverId = kNoHover; }

void CCaptureController::LeftDown(Point p) {
    switch (m_selection.State()) {
        case CaptureState::Detecting:
            m_selection.BeginSweep(p, m_candidates.Detect(p));
            // SweepTo is called at the press point at once, so the sweep starts from here before
            // any move arrives.
            m_selection.SweepTo(p);
            Relayout();
            break;
        // A second press while sweeping is ignored.
        case CaptureState::Sweeping:
            break;
        case CaptureState::Selected:
            // Remembered so that LeftUp can check the release lands on the same button; the button
            // acts only then.
            m_nPressed = m_layout.ButtonAt(p);
            if (m_nPressed >= 0) {
                // Typed text is put in place before any button acts on the picture.
                if (m_pAnnotations) m_pAnnotations->CommitText();
            } else if (Adjustable()) {
                m_selection.BeginAdjust(p, OnToolbar(p));
            } else if (m_nTool != kNoTool) {
                PressWithTool(p);
            }
            break;
    }
}

// The option panel sees the press first; whether or not it took it, a
// press inside the selection starts a shape (one that is not dragged is
// dropped on release) and a press outside ends the text being typed.
void CCaptureController::PressWithTool(Point p) {
    // Remembered so that LeftUp sends the matching Release to the panel.
    m_bPanelPressed = m_pPanels && m_pPanels->Press(m_nTool, p);
    if (!m_pAnnotations) return;
    if (Selection().Contains(p)) {
        m_pAnnotations->Begin(p, m_nTool, Selection());
        m_damage.full = true;
    } else {
        m_pAnnotations->CommitText();
    }
}

EndRequest CCaptureController::LeftUp(Point p) {
    if (m_selection.State() == CaptureState::Sweeping) {
        m_selection.EndSweep();
        Relayout();
        return {};
    }
    if (m_selection.State() != CaptureState::Selected) return {};
    // Called whether or not an adjustment was under way.
    m_selection.EndAdjust();
    if (m_pAnnotations && m_pAnnotations->Drawing()) {
        m_pAnnotations->Finish(p);
        m_damage.full = true;
    }
    // m_bPanelPressed can only be true when panels exist, so m_pPanels is not null here.
    if (m_bPanelPressed) {
        m_bPanelPressed = false;
        m_pPanels->Release(m_nTool, p);
    }
    // Cleared before acting, so a later release without a press does nothing. Example: a press on
    // button 2 and a release over button 3 do nothing.
    const int pressed = m_nPressed;
    m_nPressed = -1;
    if (pressed < 0 || m_layout.ButtonAt(p) != pressed) return {};
    return Press(pressed);
}

void CCaptureController::SelectTool(int button) {
    const int tool = kToolbarButtons[button].argument;
    // The old tool's panel loses its hover before the tool changes, so it is not left highlighted.
    if (m_pPanels && m_nTool != kNoTool) m_pPanels->SetHover(m_nTool, kNoHover);
    // Pressing the current tool's button again turns the tool off.
    m_nTool = m_nTool == tool ? kNoTool : tool;
    // Cleared first, so having no tool, or no panels, leaves no panel box behind.
    m_panel = {};
    if (m_pPanels && m_nTool != kNoTool) m_panel = m_pPanels->Place(m_nTool, m_layout.Panel(button).origin);
    m_damage.full = true;
}

EndRequest CCaptureController::Press(int button) {
    const ToolbarButton& b = kToolbarButtons[button];
    switch (b.action) {
        case ButtonAction::Tool:
            SelectTool(button);
            return {};
        case ButtonAction::Undo:
            if (m_pAnnotations && !m_pAnnotations->Empty()) {
                m_pAnnotations->Undo();
                m_damage.full = true;
            }
            return {};
        // Recognition carries the button's argument as its kind; the other endings carry 0.
        case ButtonAction::Recognize: return {Ending::Recognize, b.argument};
        case ButtonAction::Preview: return {Ending::Preview, 0};
        case ButtonAction::Save: return {Ending::Save, 0};
        case ButtonAction::Cancel: return {Ending::Cancel, 0};
        case ButtonAction::Finish: return {Ending::Finish, 0};
    }
    // Reached only for an action that the switch does not list.
    return {};
}

EndRequest CCaptureController::DoubleClick(Point p) {
    if (m_selection.State() == CaptureState::Selected && Selection().Contains(p) && !OnToolbar(p))
        return {Ending::Save, 0};
    // Elsewhere the second press of a quick pair (undo twice, say) is a
    // press like the first.
    LeftDown(p);
    return {};
}

void CCaptureController::RefreshHover() {
    for (int i = 0; i < kButtonCount; ++i) {
        const bool hovered = m_nHoverId == kToolbarButtons[i].id;
        // Only buttons whose look changes add damage.
        if (hovered == m_hovered[i]) continue;
        m_hovered[i] = hovered;
        // Both the button and its tooltip are repainted, because the tooltip shows or hides with
        // the hover.
        m_damage.boxes.push_back(m_layout.Button(i));
        m_damage.boxes.push_back(m_layout.Tooltip(i));
    }
    if (m_pPanels && m_nTool != kNoTool) {
        m_pPanels->SetHover(m_nTool, m_nHoverId);
        // The panel appends the boxes that its hover change touched.
        m_pPanels->CollectChanged(m_nTool, m_damage.boxes);
    }
}

Damage CCaptureController::TakeDamage() {
    // A redraw the annotations asked for is folded in before the damage is handed over.
    if (m_pAnnotations && m_pAnnotations->TakeFullRedraw()) m_damage.full = true;
    // The pending damage is moved out and then reset, leaving an empty list with full false for
    // the next round.
    Damage taken = std::move(m_damage);
    m_damage = {};
    return taken;
}

CursorShape CCaptureController::Cursor(Point p) const {
    if (m_selection.State() != CaptureState::Selected) return CursorShape::Arrow;
    // While adjustable, the selection chooses the shape; it is told whether p is on the toolbar.
    if (Adjustable()) return m_selection.AdjustCursor(p, OnToolbar(p));
    // With a tool chosen, the cross shows only where a shape could start: not over the toolbar and
    // not over the option panel.
    return Selection().Contains(p) && !OnToolbar(p) && !m_panel.Contains(p) ? CursorShape::Cross
                                                                            : CursorShape::Arrow;
}

}  // namespace capture
