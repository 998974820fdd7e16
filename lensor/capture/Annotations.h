#pragma once
// What the overlay needs from the shapes drawn on a selection. The
// annotation tools implement it; without them nothing is ever drawn.

#include "CaptureGeometry.h"
#include "uikit/Pixels.h"

namespace capture {

class IAnnotations {
public:
    virtual ~IAnnotations() = default;
    virtual bool Empty() const = 0;    // no committed shape
    virtual bool Drawing() const = 0;  // a shape is in progress
    // A left press inside the selection with a tool current.
    virtual void Begin(Point p, int tool, const Region& selection) = 0;
    // True when the overlay must be redrawn.
    virtual bool Move(Point p) = 0;
    virtual void Finish(Point p) = 0;
    virtual void Undo() = 0;
    // Closes the text being typed, if any: kept when it holds text.
    virtual void CommitText() = 0;
    // True once after shapes were committed, dropped or undone: the whole
    // overlay must be drawn again.
    virtual bool TakeFullRedraw() = 0;
    // Draws every committed shape (and the one in progress) shifted by
    // -origin: origin (0, 0) on the overlay, the selection's top-left corner
    // for the picture that leaves the overlay.
    virtual void Draw(const uikit::PixelView& target, Point origin) const = 0;
};

}  // namespace capture
