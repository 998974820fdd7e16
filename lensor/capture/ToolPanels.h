#pragma once
// What the overlay needs from the drawing tools' option panels: the current
// tool's panel is placed under its toolbar button, hit-tested for the hover
// id, pressed and released (a chosen item is remembered by the tool), and
// drawn. Tools are numbered as the toolbar orders them.

#include <vector>

#include "CaptureGeometry.h"
#include "uikit/Pixels.h"

namespace capture {

class IToolPanels {
public:
    virtual ~IToolPanels() = default;
    // Lays the tool's panel out with its top-left corner at origin; its box.
    virtual Box Place(int tool, Point origin) = 0;
    // The option id under the point, or kNoHover.
    virtual int HitTest(int tool, Point p) const = 0;
    // False when the press hits no item (the overlay may then start a shape).
    virtual bool Press(int tool, Point p) = 0;
    // Ends a press; an item released on is the tool's new choice.
    virtual void Release(int tool, Point p) = 0;
    // The item with this option id (or none) looks hovered.
    virtual void SetHover(int tool, int id) = 0;
    // Appends the boxes whose look changed since the last call.
    virtual void CollectChanged(int tool, std::vector<Box>& boxes) = 0;
    // Draws the panel shifted by -origin: (0, 0) on the whole frame, the
    // corner of a changed box for a patch of it.
    virtual void Draw(int tool, const uikit::PixelView& target, Point origin) const = 0;
};

}  // namespace capture
