/*
 * Holds row-major coverage bytes; negative sizes clamp to zero, and an empty buffer zeroes both
 * dimensions.
 */
#include "AlphaMask.h"

#include <algorithm>

namespace annotate {

CAlphaMask::CAlphaMask(int width, int height)
    : m_nWidth(std::max(0, width)), m_nHeight(std::max(0, height)),
      m_alpha(static_cast<std::size_t>(m_nWidth) * m_nHeight, 0) {
    if (m_alpha.empty()) m_nWidth = m_nHeight = 0;
}

void CAlphaMask::Cover(int x, int y, int alpha) {
    std::uint8_t& a = At(x, y);
    if (alpha > a) a = static_cast<std::uint8_t>(std::min(alpha, 255));
}

void CAlphaMask::Scale(int factor) {
    // Truncating: coverage 200 at factor 128 gives 100.
    for (std::uint8_t& a : m_alpha) a = static_cast<std::uint8_t>(a * factor / 255);
}

}  // namespace annotate
