#pragma once
// The process-wide UI scale: every window size is given at 96 DPI and
// multiplied by it. Portable arithmetic; the Windows start-up measures the
// display and stores the result with CUtil::InitDPI.

#include <functional>

namespace uikit::UiScale {

// The scale of a display: the larger of DPI / 96 and the width in pixels
// over six times the physical width in millimetres (when that is known,
// above 100 mm; capped at 4). Never below 1.
double FromDisplay(int dpi, int screenWidthPx, int physicalWidthMm);

// A length scaled with rounding: n when the scale is at most 1, otherwise
// the integer part of n * scale, plus 1 when the fraction exceeds 0.50001.
int Round(int n, double scale);
// The integer part of n * scale made odd (even) by adding 1; n when the
// scale is at most 1.
int Odd(int n, double scale);
int Even(int n, double scale);

// The sizes of the recognition result windows (Parts 3.4 to 3.6): 16 (menu
// icons), 26 (busy icon), 30 (menu rows), 46 (status plate) and 51 (list
// mark column) made Even, 21 (close glyph), 29 (close button), 33 (list
// close button) and 41 (list rows) made Odd, every other size Round.
int Sized(int n, double scale);

// The stored process-wide scale (CUtil::GetDPI).
double Current();

inline int Round(int n) { return Round(n, Current()); }
inline int Odd(int n) { return Odd(n, Current()); }
inline int Even(int n) { return Even(n, Current()); }
inline int Sized(int n) { return Sized(n, Current()); }

// The height at which a font's "永" is as wide as at the nominal height
// times the scale: heights nominal + 1, + 2, ... are tried until the
// measured width exceeds target - 1. A measurement that never grows stops
// the search at twice the scaled height and gives the plainly scaled height.
int GrowFontHeight(int nominalHeight, double scale, const std::function<int(int height)>& measureWidth);

}  // namespace uikit::UiScale
