/*
 * A fixed table of colour pairs, with a lookup that falls back to the first entry.
 */
#include "Palette.h"

namespace annotate {

namespace {

using uikit::Rgb;

constexpr PaletteEntry kPalette[kPaletteSize] = {
    {Rgb(255, 0, 0), Rgb(193, 0, 0)},       {Rgb(0, 124, 255), Rgb(0, 173, 255)},
    {Rgb(255, 255, 255), Rgb(204, 204, 204)}, {Rgb(0, 0, 0), Rgb(81, 81, 81)},
    {Rgb(255, 102, 153), Rgb(240, 134, 179)}, {Rgb(0, 176, 80), Rgb(89, 220, 48)},
    {Rgb(255, 255, 0), Rgb(255, 204, 0)},     {Rgb(0, 255, 255), Rgb(0, 255, 204)},
    {Rgb(255, 0, 255), Rgb(174, 37, 195)},    {Rgb(0, 255, 0), Rgb(0, 204, 0)},
};

}  // namespace

const PaletteEntry& PaletteAt(int index) {
    // An index such as -1 or 10 reads entry 0, so a lookup never reads outside the array.
    return kPalette[index >= 0 && index < kPaletteSize ? index : 0];
}

}  // namespace annotate
