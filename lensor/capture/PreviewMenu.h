#pragma once
// The preview window's popup menu: its four rows and their sizes.

#include <array>

#include "uikit/Pixels.h"

namespace capture {

enum PreviewCommand { PreviewClose = 0, PreviewCopy = 1, PreviewSave = 2, PreviewSwitchShadow = 3 };

struct PreviewMenuItem {
    const char16_t* text;
    int icon;            // PNG resource used at the unscaled icon size, 0 for none
    int scaledIcon;      // PNG resource resized for every other size
    uikit::ColorRef colour;
    bool deferHide;      // the menu stays up while the action runs
};

extern const std::array<PreviewMenuItem, 4> kPreviewMenu;

// The shadow row's text: what choosing it would do.
const char16_t* ShadowItemText(bool shadowShown);

struct PreviewMenuMetrics {
    int itemWidth;
    int itemHeight;
    int iconSize;
    int textIndent;

    static PreviewMenuMetrics At(double scale);
    // The PNG resource to load for the row at this metrics' icon size.
    int IconResource(const PreviewMenuItem& item) const;
};

}  // namespace capture
