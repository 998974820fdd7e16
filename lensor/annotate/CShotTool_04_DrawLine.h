#pragma once
// A straight line from the start to the end point.

#include "CShotTool_Image.h"

namespace annotate {

class CShotTool_04_DrawLine : public CShotTool_Image {
public:
    explicit CShotTool_04_DrawLine(const Region& bounds) : CShotTool_Image(kToolLine, bounds) {}
    bool DragTo(Point p) override;
    void Render(bool preview) override;
};

}  // namespace annotate
