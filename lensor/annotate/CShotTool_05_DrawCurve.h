#pragma once
// A free-hand curve: every move adds a stroke from the previous point. It
// is drawn as it goes, so it has no separate render step.

#include "CShotTool_Image.h"

namespace annotate {

class CShotTool_05_DrawCurve : public CShotTool_Image {
public:
    explicit CShotTool_05_DrawCurve(const Region& bounds) : CShotTool_Image(kToolCurve, bounds) {}
    bool DragTo(Point p) override;
    void Render(bool) override {}

private:
    CAlphaMask m_mask;  // the strokes so far, over the whole bounds
    Region m_used;      // the part of the mask the strokes touched
};

}  // namespace annotate
