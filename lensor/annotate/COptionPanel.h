#pragma once
// The option panel a drawing tool shows under the toolbar: three size (or
// thickness) buttons, optionally ten colour swatches in two rows of five and
// two style buttons. It knows where its items are and how they look
// (hovered, pressed); the tool decides what a chosen item means.

#include <vector>

#include "CaptureGeometry.h"

namespace annotate {

using capture::Box;
using capture::Point;

constexpr int kNoOptionHover = 10086;

enum class OptionKind { Size, Colour, Style };

struct OptionItem {
    OptionKind kind;
    int value;  // size index, palette index or style
    Box box;
    bool hovered = false;
    bool pressed = false;
    bool changed = false;  // its look changed since the last collection
};

class COptionPanel {
public:
    // baseId: the tool's command id; item i answers to baseId + i.
    COptionPanel(int baseId, bool colours, bool styles);

    // Places the panel with its top-left corner at origin, sizes in units
    // times the UI scale.
    void Layout(Point origin, double scale);
    const Box& Rect() const { return m_rect; }
    int BaseId() const { return m_nBaseId; }
    const std::vector<OptionItem>& Items() const { return m_items; }

    // The option id under the point, or kNoOptionHover.
    int HitTest(Point p) const;
    // Marks the item under the point pressed; false (not consumed) when the
    // press hits no item.
    bool Press(Point p);
    // Ends a press; the item released on is chosen when it was also the one
    // pressed. Null when nothing was chosen.
    const OptionItem* Release(Point p);
    // The item of the id (or none) becomes the hovered one.
    void SetHover(int id);
    // Items of a kind must be drawn again (their selection changed).
    void MarkChanged(OptionKind kind);
    // Appends the boxes of the items whose look changed, and forgets the changes.
    void CollectChanged(std::vector<Box>& boxes);

private:
    int IndexAt(Point p) const;

    int m_nBaseId;
    Box m_rect;
    std::vector<OptionItem> m_items;
};

}  // namespace annotate
