#pragma once
// The ten colours the drawing tools offer. Each has a second colour that
// the gradients shade into.

#include "uikit/Pixels.h"

namespace annotate {

struct PaletteEntry {
    uikit::ColorRef colour;
    uikit::ColorRef second;
};

constexpr int kPaletteSize = 10;

// The entry at index; an index outside 0..9 gives entry 0.
const PaletteEntry& PaletteAt(int index);

}  // namespace annotate
