#pragma once
// An arrow from the start point to its tip at the end point: a tapered
// shaft with a solid head, or only its outline in style 1.

#include "CShotTool_Image.h"

namespace annotate {

class CShotTool_01_DrawArrow : public CShotTool_Image {
public:
    explicit CShotTool_01_DrawArrow(const Region& bounds) : CShotTool_Image(kToolArrow, bounds) {}
    bool DragTo(Point p) override;
    void Render(bool preview) override;
};

}  // namespace annotate
