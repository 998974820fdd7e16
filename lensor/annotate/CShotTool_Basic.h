#pragma once
// What every annotation on a capture is: something started at a point,
// dragged, rendered and blended onto the overlay or the output picture.

#include "CaptureGeometry.h"
#include "PixelOps.h"

namespace annotate {

using capture::Point;
using capture::Region;

// The annotation tools, numbered as the overlay's toolbar orders them.
enum ShotToolType { kToolRectangle, kToolEllipse, kToolArrow, kToolLine, kToolCurve, kToolMosaic, kToolText, kToolNone };

class CShotTool_Basic {
public:
    // bounds: the selection when the shape began; every point stays within it.
    explicit CShotTool_Basic(const Region& bounds) : m_bounds(bounds) {}
    virtual ~CShotTool_Basic() = default;
    CShotTool_Basic(const CShotTool_Basic&) = delete;
    CShotTool_Basic& operator=(const CShotTool_Basic&) = delete;

    virtual void SetWidth(double width) = 0;
    virtual void SetStyle(int style) = 0;
    // True when there is nothing to show.
    virtual bool IsEmpty() const = 0;
    virtual Point GetEndPoint() const = 0;
    // Moves the end point; true when something changed.
    virtual bool DragTo(Point p) = 0;
    // True when the end point moved since the last render.
    virtual bool HasMoved() const = 0;
    // Blends the shape into target shifted by (-dx, -dy).
    virtual void DrawAt(const PixelView& target, int dx, int dy) const = 0;
    // Rebuilds the shape's pixels; preview while the mouse button is held.
    virtual void Render(bool preview) = 0;
    virtual void SetStart(Point p) { m_start = p; }

    // At its own place in window coordinates (the overlay).
    void Draw(const PixelView& target) const { DrawAt(target, 0, 0); }
    // Into a picture of the bounds whose origin is the bounds' top-left.
    void DrawOutput(const PixelView& target) const { DrawAt(target, m_bounds.left, m_bounds.top); }

    const Region& Bounds() const { return m_bounds; }
    Point Start() const { return m_start; }

protected:
    Region m_bounds;
    Point m_start;
};

}  // namespace annotate
