#pragma once
// An ellipse outline inscribed in the box spanned by the start and end points.

#include "CShotTool_Image.h"

namespace annotate {

class CShotTool_03_DrawEllipse : public CShotTool_Image {
public:
    explicit CShotTool_03_DrawEllipse(const Region& bounds) : CShotTool_Image(kToolEllipse, bounds) {}
    bool DragTo(Point p) override;
    void Render(bool preview) override;
};

}  // namespace annotate
