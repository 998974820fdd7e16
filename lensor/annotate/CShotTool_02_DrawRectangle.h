#pragma once
// A rectangle outline spanned by the start and end points.

#include "CShotTool_Image.h"

namespace annotate {

class CShotTool_02_DrawRectangle : public CShotTool_Image {
public:
    explicit CShotTool_02_DrawRectangle(const Region& bounds) : CShotTool_Image(kToolRectangle, bounds) {}
    bool DragTo(Point p) override;
    void Render(bool preview) override;
};

}  // namespace annotate
