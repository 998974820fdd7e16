#pragma once
// Where everything sits in Keyflash's window, in pixels at a UI scale.

#include "uikit/Geometry.h"

struct KeyflashLayout {
    enum Button { NoButton = 0, CloseButton = 1, MinimiseButton = 2 };

    explicit KeyflashLayout(double scale);

    // The button under the point (left and top inclusive), or NoButton.
    Button HitButton(uikit::UiPoint p) const;
    // A press here (not on a button) drags the window.
    bool InCaptionStrip(uikit::UiPoint p) const { return p.y <= captionStrip; }
    // PNG resource of a button's glyph: 220/221 drawn as they are when the
    // glyph is 21 px, otherwise 620/621 resampled to glyph x glyph.
    int GlyphResource(Button button) const;

    int width, height;
    int shadow;           // the shadow window's halo
    int buttonEdge;       // caption buttons are squares of this edge
    int glyph;            // their glyphs' edge
    uikit::UiRect closeButton, minimiseButton;
    uikit::UiRect captionIcon;  // PNG 600
    uikit::UiRect captionText;  // one line from the icon's right, centred on it
    int captionStrip;           // presses down to here drag the window
    uikit::UiRect percent, status, track, emptyFill;
};
