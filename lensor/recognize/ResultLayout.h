#pragma once
// Sizes and places shared by the two recognition result windows (OCR,
// Part 3.4; quick calculation, Part 3.5): client size, close button, status
// plate. Portable arithmetic at a given scale.

#include <functional>
#include <string>

#include "uikit/Geometry.h"

namespace recognize {

struct ResultMetrics {
    int minClientWidth = 160;
    int minClientHeight = 90;
    int closeButton = 29;     // square, odd
    int closeGlyph = 21;      // square, odd
    int busyIcon = 26;        // square, even
    int statusHeight = 46;    // one-line status plate, even
    int statusPadding = 10;   // plate edge to icon, text to plate edge
    int statusGap = 5;        // icon to text
    int shadowWidth = 7;
    int screenEdgeSnap = 4;   // unscaled: the window's right edge this close to the screen's

    // Every size at the scale (uikit::UiScale::Sized).
    static ResultMetrics At(double scale);
};

// The client size for an image: the image's, but at least the minimum.
uikit::UiSize ClientSize(int imageWidth, int imageHeight, const ResultMetrics& m);

// The close button in client coordinates: top right, or top left when the
// window's right edge (screen coordinates) lies within 4 pixels of the
// screen's right edge.
uikit::UiRect CloseButtonRect(int clientWidth, int windowRight, int screenRight, const ResultMetrics& m);

// The status panel: a plate with the busy icon at its left and the text.
struct StatusLayout {
    uikit::UiRect plate;
    uikit::UiRect icon;
    uikit::UiRect text;
    bool wrapped = false;
};

// One line when icon, text and paddings fit in the client width: a plate
// statusHeight high, just wide enough, centred. Otherwise the plate spans
// the client width and the text is word-wrapped (wrappedHeight(width) says
// how tall it then is); the plate grows to hold it, up to the client height.
StatusLayout LayOutStatus(const uikit::UiSize& client, int textWidth,
                          const std::function<int(int width)>& wrappedHeight, const ResultMetrics& m);

}  // namespace recognize
