/*
 * Pixelates the box between the start and end points. A preview draws a checker grid and the final
 * render averages the frozen screen block by block. Both are drawn through a mask with rounded
 * corners, and neither changes the screen itself.
 */
#include "CShotTool_06_Mosaic.h"

#include <algorithm>

#include "Rasteriser.h"
#include "ShapeGeometry.h"

namespace annotate {

namespace {

// Scales a channel by alpha: 200 at alpha 128 gives 200 × 128 / 255 = 100.
int Times(int c, int alpha) { return c * alpha / 255; }

}  // namespace

bool CShotTool_06_Mosaic::DragTo(Point p) { return MoveEnd(ClampToBounds(p, m_bounds)); }

void CShotTool_06_Mosaic::Render(bool preview) {
    if (!BeginRender(preview)) return;
    const Region area = Region::Spanned(m_start, m_end);
    // Without the screen under it there is nothing to average.
    const Region screen{0, 0, m_screen.width - 1, m_screen.height - 1};
    // A box one pixel thin, a missing screen, or a box reaching outside the screen gives nothing.
    // The last check keeps the reads in Blocks inside the screen.
    if (area.Width() <= 1 || area.Height() <= 1 || !m_screen.pixels || !screen.Contains(area)) {
        Clear();
        return;
    }
    CAlphaMask mask(area.Width(), area.Height());
    // Corners are rounded by a quarter of the shorter side. A 40×20 box gets radius 5, while 12×30
    // gives 3, so its corners stay square.
    const int radius = std::min(area.Width(), area.Height()) / 4;
    RasteriseRoundedRect(mask, radius >= 4 ? radius : 0, 0.15);
    // At least 1, so a width that rounds to 0 cannot stall the block loops.
    const int block = std::max(1, static_cast<int>(m_dWidth));
    ShowPixels(preview ? Grid(mask, block) : Blocks(mask, area, block), {area.left, area.top});
}

// White and black cells at 0.4 opacity, white at the top-left.
PixelImage CShotTool_06_Mosaic::Grid(const CAlphaMask& mask, int block) const {
    CAlphaMask faded = mask;
    faded.Scale(102);
    PixelImage image(mask.Width(), mask.Height());
    const PixelView view = image.View();
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) {
            const int a = faded.At(x, y);
            // The cells alternate by block index, so cell (0,0) is white. The colour equals the
            // alpha, which gives white at that alpha.
            const int c = (x / block + y / block) % 2 == 0 ? a : 0;
            view.At(x, y) = Argb(a, c, c, c);
        }
    return image;
}

PixelImage CShotTool_06_Mosaic::Blocks(const CAlphaMask& mask, const Region& area, int block) const {
    PixelImage image(mask.Width(), mask.Height());
    const PixelView view = image.View();
    for (int by = 0; by < mask.Height(); by += block)
        for (int bx = 0; bx < mask.Width(); bx += block) {
            // Blocks at the right and bottom edges are cut short. A width of 20 with a block of 8
            // gives blocks of 8, 8 and 4, so n is never 0.
            const int w = std::min(block, mask.Width() - bx), h = std::min(block, mask.Height() - by);
            long r = 0, g = 0, b = 0;
            for (int y = by; y < by + h; ++y)
                for (int x = bx; x < bx + w; ++x) {
                    // Mask coordinates are shifted by the area's corner to read the screen, which
                    // is in window coordinates.
                    const std::uint32_t p = m_screen.At(area.left + x, area.top + y);
                    r += RedOf(p);
                    g += GreenOf(p);
                    b += BlueOf(p);
                }
            const long n = static_cast<long>(w) * h;
            for (int y = by; y < by + h; ++y)
                for (int x = bx; x < bx + w; ++x) {
                    const int a = mask.At(x, y);
                    // The mean colour is scaled by each pixel's mask alpha, so the rounded corners
                    // fade out.
                    view.At(x, y) = a == 0 ? 0 : Argb(a, Times(r / n, a), Times(g / n, a), Times(b / n, a));
                }
        }
    return image;
}

}  // namespace annotate
