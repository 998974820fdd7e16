#pragma once
// GDI+ where the kit needs it: PNG artwork from the program's resources and
// anti-aliased text, both drawn into premultiplied 32-bit pixels.

#include <windows.h>

#include <string>

#include "uikit/Pixels.h"

namespace uikit::Gdip {

// Starts GDI+ once for the process; it is never shut down.
bool Startup();

// A PNG resource (type "PNG") at its own size, or at the given size
// (high-quality resampling). Empty when the resource is missing or broken.
PixelImage LoadPng(int resourceId);
PixelImage LoadPng(int resourceId, int width, int height);

// A PNG resource drawn over a disc of the colour, both size x size: the
// round notice picture of the toast and the yes/no dialog.
PixelImage PngOnDisc(int resourceId, int size, ColorRef discColour);

enum class TextLayout {
    CentredLine,  // one line, centred both ways, cut at the rectangle
    LeftLine,     // one line, left-aligned from the rectangle's edge, centred vertically
    Wrapped,      // word-wrapped within the width, from the top
};

// Draws text with the font in the colour into the pixels.
void DrawText(const PixelView& dst, const std::u16string& text, HFONT font, ColorRef colour, const UiRect& rect,
              TextLayout layout);
// The width of the text on one line, and the height of the text wrapped to a width.
int MeasureLineWidth(const std::u16string& text, HFONT font);
int MeasureWrappedHeight(const std::u16string& text, HFONT font, int width);

}  // namespace uikit::Gdip
