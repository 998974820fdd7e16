/*
 * Turns sizes designed at scale 1 into pixel sizes at the current UI scale.
 */
#include "UiScale.h"

namespace capture {

int ScaleRound(double n, double scale) {
    if (scale <= 1.0) return static_cast<int>(n);
    const double v = n * scale;
    const int whole = static_cast<int>(v);
    // Example: 19 at 1.5 gives 28.5, whose fraction does not exceed 0.50001, so the result is 28;
    // 3 at 1.25 gives 3.75, so the result is 4.
    return v - whole > 0.50001 ? whole + 1 : whole;
}

int ScaleOdd(double n, double scale) {
    if (scale <= 1.0) return static_cast<int>(n);
    const int whole = static_cast<int>(n * scale);
    // Example: 19 at 1.5 truncates to 28, which is even, so the result is 29.
    return whole % 2 == 0 ? whole + 1 : whole;
}

}  // namespace capture
