#pragma once
// A shape that keeps its rendered pixels in an image of its own, blended
// onto the overlay at the image's position. The frozen screen is never
// changed.

#include "AlphaMask.h"
#include "CShotTool_Basic.h"
#include "Colouring.h"

namespace annotate {

class CShotTool_Image : public CShotTool_Basic {
public:
    CShotTool_Image(ShotToolType kind, const Region& bounds) : CShotTool_Basic(bounds), m_kind(kind) {}

    // Equal colours colour plainly, different ones make a gradient.
    void SetColours(ColorRef colour, ColorRef second);
    void SetWidth(double width) override { m_dWidth = width; }
    void SetStyle(int style) override { m_nStyle = style; }
    bool IsEmpty() const override { return m_image.IsEmpty(); }
    Point GetEndPoint() const override { return m_end; }
    bool HasMoved() const override { return m_end != m_prevEnd; }
    void DrawAt(const PixelView& target, int dx, int dy) const override;
    void SetStart(Point p) override;

    ShotToolType Kind() const { return m_kind; }
    const PixelImage& Image() const { return m_image; }
    Point ImagePosition() const { return m_imagePos; }

protected:
    // Starts a render; false when the final render has already been made,
    // since a committed shape never changes.
    bool BeginRender(bool preview);
    // Sets the end point; true when it changed.
    bool MoveEnd(Point p);
    bool Plain(bool preview) const { return preview || m_nStyle == 1 || m_colour == m_second; }
    bool Smooth(bool preview) const { return !preview && m_nStyle == 0; }
    // Colours the mask (plainly or with the gradient of the mode centred at
    // centre, in image coordinates) and shows it at position.
    void Show(const CAlphaMask& mask, Point position, bool plain, PointF centre, int mode);
    void ShowPixels(PixelImage image, Point position);
    void Clear() { m_image = PixelImage(); }
    PixelView Pixels() { return m_image.View(); }
    // Limits drawing to the part of the image that holds something.
    void SetUsedPart(const capture::Box& part) { m_used = part; }
    // The rectangle or ellipse: a stroke inside the box spanned by the start
    // and end points, with the gradient of mode 4 from its top-left corner.
    void RenderInBox(bool preview, void (*rasterise)(CAlphaMask&, double, bool));

    ColorRef m_colour = 0;
    ColorRef m_second = 0;
    Point m_end;
    Point m_prevEnd;
    double m_dWidth = 1;
    int m_nStyle = 0;

private:
    ShotToolType m_kind;
    PixelImage m_image;
    capture::Box m_used;  // in image coordinates
    Point m_imagePos;
    bool m_bRendered = false;
};

}  // namespace annotate
