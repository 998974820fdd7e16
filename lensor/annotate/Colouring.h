#pragma once
// Turns a shape's coverage mask into premultiplied 32-bit pixels.

#include "AlphaMask.h"
#include "PixelOps.h"
#include "Rasteriser.h"
#include "uikit/Pixels.h"

namespace annotate {

using uikit::ColorRef;

// Every covered pixel in the colour: channel = colour * alpha / 255.
PixelImage ColourPlain(const CAlphaMask& mask, ColorRef colour);
// The same for the part box of the mask, written to the same place in target.
void ColourPlainInto(const CAlphaMask& mask, const capture::Box& box, ColorRef colour, const PixelView& target);

// The weight of the first colour at relative distance o (0 at the centre,
// 1 at the farthest corner) for gradient modes 1 to 5; 1 for other modes.
double GradientWeight(int mode, double o);

// A radial gradient from colour at the centre to second at the farthest
// corner of the mask, shaped by the mode. Uncovered pixels stay black and
// transparent.
PixelImage ColourRadial(const CAlphaMask& mask, ColorRef colour, ColorRef second, PointF centre, int mode);

// A left-to-right gradient from colour in the first column to second in the last.
PixelImage ColourAcross(const CAlphaMask& mask, ColorRef colour, ColorRef second);

}  // namespace annotate
