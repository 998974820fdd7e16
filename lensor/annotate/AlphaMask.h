#pragma once
// The coverage of a shape, one byte per pixel: 0 outside, 255 fully inside.
// Shapes are rasterised into a mask first and coloured afterwards.

#include <cstdint>
#include <vector>

namespace annotate {

class CAlphaMask {
public:
    CAlphaMask() = default;
    CAlphaMask(int width, int height);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    bool IsEmpty() const { return m_alpha.empty(); }
    std::uint8_t At(int x, int y) const { return m_alpha[Index(x, y)]; }
    std::uint8_t& At(int x, int y) { return m_alpha[Index(x, y)]; }
    // Raises the pixel's coverage to alpha (0..255) when it is below it.
    void Cover(int x, int y, int alpha);
    // Multiplies every pixel's coverage by factor / 255.
    void Scale(int factor);

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_nWidth + x; }

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<std::uint8_t> m_alpha;
};

}  // namespace annotate
