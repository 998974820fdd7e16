#pragma once
// The region the user picks: detecting the window under the cursor,
// sweeping a rectangle, and adjusting it afterwards by its edges, corners
// or as a whole.

#include "CaptureGeometry.h"

namespace capture {

enum class CaptureState { Detecting = 0, Sweeping = 1, Selected = 2 };

// Where a press lands on a selected region, in the order they are tested.
enum class DragZone { None, TopLeft, TopRight, BottomLeft, BottomRight, Left, Right, Top, Bottom, Move };

enum class CursorShape { Arrow, Cross, SizeAll, SizeNWSE, SizeNESW, SizeWE, SizeNS };

class CRegionSelection {
public:
    // screen: overlay size; initial: what is shown before the first mouse move.
    CRegionSelection(Size screen, const Region& initial, int hitMargin);

    CaptureState State() const { return m_state; }
    const Region& Selection() const { return m_selection; }

    // Detecting: the highlighted candidate. True when the selection changed.
    bool Highlight(const Region& detected);
    // A left press in Detecting starts a sweep from p.
    void BeginSweep(Point p, const Region& detected);
    bool SweepTo(Point p);
    // Fixes the region; a sweep narrower or lower than 5 pixels takes the
    // highlighted rectangle instead, so a click selects the window under it.
    void EndSweep();

    // Selected: which zone a press at p hits (Move needs p off the toolbar).
    DragZone HitTest(Point p, bool onToolbar) const;
    // Starts an adjustment; false when the press hit nothing.
    bool BeginAdjust(Point p, bool onToolbar);
    bool AdjustTo(Point p);  // true when the selection changed
    void EndAdjust();
    bool Adjusting() const { return m_bMove || m_bLeft || m_bRight || m_bTop || m_bBottom; }

    // The cursor while the region can still be adjusted.
    CursorShape AdjustCursor(Point p, bool onToolbar) const;

private:
    Size m_screen;
    int m_nHitMargin;
    CaptureState m_state = CaptureState::Detecting;
    Region m_selection;
    Point m_pressPoint;
    Region m_detected;
    // What the current adjustment drags; a corner drags two edges.
    bool m_bMove = false, m_bLeft = false, m_bRight = false, m_bTop = false, m_bBottom = false;
    Point m_lastPoint;
};

}  // namespace capture
