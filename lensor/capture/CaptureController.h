#pragma once
// The overlay's input handling: turns mouse events into changes of the
// selection, the toolbar's hover and press states and the current tool, and
// reports which ending the user asked for. It also collects the parts of
// the window that need repainting.

#include <array>
#include <vector>

#include "Annotations.h"
#include "CandidateList.h"
#include "CaptureLayout.h"
#include "RegionSelection.h"
#include "ToolPanels.h"

namespace capture {

enum class Ending { None, Finish, Save, Preview, Recognize, Cancel };

struct EndRequest {
    Ending ending = Ending::None;
    int kind = 0;  // recognition kind
    bool operator==(const EndRequest& o) const { return ending == o.ending && kind == o.kind; }
};

struct Damage {
    bool full = false;
    std::vector<Box> boxes;
    bool Empty() const { return !full && boxes.empty(); }
};

class CCaptureController {
public:
    // annotations may be null: then no shape is ever started; panels may
    // be null: then the tools show no option panel.
    CCaptureController(const CCandidateList& candidates, const LayoutMetrics& metrics, Size screen,
                       const std::array<Size, kButtonCount>& tooltipText, const Region& initial,
                       IAnnotations* annotations, IToolPanels* panels = nullptr);

    void MouseMove(Point p);
    void MouseLeave();
    void LeftDown(Point p);
    EndRequest LeftUp(Point p);
    // Inside the selection asks for a save; elsewhere it is a left press.
    EndRequest DoubleClick(Point p);

    // Timer: brings the buttons' hovered looks up to date with the hover id.
    void RefreshHover();
    // What changed since the last call.
    Damage TakeDamage();

    CursorShape Cursor(Point p) const;

    CaptureState State() const { return m_selection.State(); }
    const Region& Selection() const { return m_selection.Selection(); }
    const CCaptureLayout& Layout() const { return m_layout; }
    Point CursorPoint() const { return m_cursor; }
    int HoverId() const { return m_nHoverId; }
    bool ButtonHovered(int index) const { return m_hovered[index]; }
    int Tool() const { return m_nTool; }
    // The current tool's option panel; empty when none is shown.
    const Box& Panel() const { return m_panel; }
    // Adjusting is possible while nothing is drawn and no tool is chosen.
    bool Adjustable() const;

private:
    void Relayout();
    void MoveMagnifier(Point p);
    bool OnToolbar(Point p) const { return m_layout.Toolbar().Contains(p); }
    EndRequest Press(int button);
    void PressWithTool(Point p);
    void SelectTool(int button);

    const CCandidateList& m_candidates;
    CRegionSelection m_selection;
    CCaptureLayout m_layout;
    IAnnotations* m_pAnnotations;
    IToolPanels* m_pPanels;
    Point m_cursor{-1, -1};
    int m_nHoverId = kNoHover;
    std::array<bool, kButtonCount> m_hovered{};
    int m_nPressed = -1;  // button under the last left press
    int m_nTool = kNoTool;
    Box m_panel;
    bool m_bPanelPressed = false;  // the last left press went to the option panel
    Damage m_damage;
};

}  // namespace capture
