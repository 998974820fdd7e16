#pragma once
// The soft shadow frame that the kit's windows paint in the transparent
// margin around their panel: four corner images and four one-pixel strips
// that are stretched along the sides. The shape is carried by alpha only.

#include <cstdint>
#include <vector>

#include "uikit/Pixels.h"

namespace uikit {

class ShadowFramePainter {
public:
    // Builds the eight images for a shadow s pixels wide, black when the
    // colour is 0, otherwise tinted with it.
    void Create(int s, ColorRef colour);
    void Release();
    bool IsCreated() const { return m_nShadow > 0; }
    int ShadowWidth() const { return m_nShadow; }

    // Blends the frame into the band of width s just inside the rectangle;
    // the inside of the band is left untouched.
    void Paint(const PixelView& dst, const UiRect& rect) const;

    // The alpha of the top-left s x s corner, row by row: the 1/4 disc of
    // radius 1.2 s faded towards its rim.
    static std::vector<std::uint8_t> CornerProfile(int s);

private:
    enum Piece { TopLeft, TopRight, BottomLeft, BottomRight, Top, Bottom, Left, Right, PieceCount };

    int m_nShadow = 0;
    PixelImage m_pieces[PieceCount];
};

}  // namespace uikit
