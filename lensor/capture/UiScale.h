#pragma once
// Pixel sizes are designed at scale 1 and grown with the UI scale.

namespace capture {

// Truncated n * scale, plus 1 when the fraction exceeds 0.50001; n itself at scale <= 1.
int ScaleRound(double n, double scale);
// Truncated n * scale, plus 1 when that is even; n itself at scale <= 1.
int ScaleOdd(double n, double scale);

}  // namespace capture
