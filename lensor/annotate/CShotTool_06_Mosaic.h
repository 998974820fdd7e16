#pragma once
// Pixelates a rectangle of the frozen screen: while dragging a translucent
// grid shows the blocks, the final render fills each block with the mean
// colour of the screen under it.

#include "CShotTool_Image.h"

namespace annotate {

class CShotTool_06_Mosaic : public CShotTool_Image {
public:
    // screen: the overlay's frozen screen, in window coordinates.
    CShotTool_06_Mosaic(const Region& bounds, const PixelView& screen)
        : CShotTool_Image(kToolMosaic, bounds), m_screen(screen) {}
    bool DragTo(Point p) override;
    // The width is the block size in pixels.
    void Render(bool preview) override;

private:
    PixelImage Grid(const CAlphaMask& mask, int block) const;
    PixelImage Blocks(const CAlphaMask& mask, const Region& area, int block) const;

    PixelView m_screen;
};

}  // namespace annotate
