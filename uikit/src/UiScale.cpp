/*
 * Works out the UI scale factor from the display and rounds nominal pixel sizes to it. At scale 1
 * or below, every rounding helper returns its input unchanged.
 */
#include "uikit/UiScale.h"

#include <algorithm>
#include <cmath>

#include "KoCommon/Util.h"

namespace uikit::UiScale {

double FromDisplay(int dpi, int screenWidthPx, int physicalWidthMm) {
    double byDpi = dpi / 96.0;
    if (byDpi < 1.000001) byDpi = 1.0;
    double byWidth = 0.0;
    // Screens wider than 100 mm may also scale by pixels per 6 mm, capped at 4; 3840 px over 600
    // mm gives 1.067, and the larger of this and the DPI scale wins.
    if (physicalWidthMm > 100) byWidth = std::min(4.0, screenWidthPx / (physicalWidthMm * 6.0));
    return std::max(byDpi, byWidth);
}

int Round(int n, double scale) {
    if (scale <= 1.0) return n;
    const double scaled = n * scale;
    const double whole = std::floor(scaled);
    // Exact halves round down: 5 at scale 1.5 is 7.5, which gives 7.
    return static_cast<int>(whole) + (scaled - whole > 0.50001 ? 1 : 0);
}

int Odd(int n, double scale) {
    if (scale <= 1.0) return n;
    const int whole = static_cast<int>(n * scale);
    // Truncates, then moves up to an odd value: 21 at 1.5 is 31.5, which gives 31; Even does the
    // same for even values, e.g. 16 at 1.25 gives 20.
    return whole % 2 == 0 ? whole + 1 : whole;
}

int Even(int n, double scale) {
    if (scale <= 1.0) return n;
    const int whole = static_cast<int>(n * scale);
    return whole % 2 != 0 ? whole + 1 : whole;
}

int Sized(int n, double scale) {
    switch (n) {
        case 16: case 26: case 30: case 46: case 51: return Even(n, scale);
        case 21: case 29: case 33: case 41: return Odd(n, scale);
        default: return Round(n, scale);
    }
}

double Current() { return CUtil::GetDPI(); }

int GrowFontHeight(int nominalHeight, double scale, const std::function<int(int)>& measureWidth) {
    if (scale <= 1.0) return nominalHeight;
    const double target = measureWidth(nominalHeight) * scale;
    const int limit = static_cast<int>(std::ceil(nominalHeight * scale * 2.0));
    // Finds the smallest height whose measured width reaches the scaled nominal width minus 1,
    // searching up to twice the scaled height, and falls back to Round.
    for (int height = nominalHeight + 1; height <= limit; ++height)
        if (measureWidth(height) > target - 1.0) return height;
    return Round(nominalHeight, scale);
}

}  // namespace uikit::UiScale
