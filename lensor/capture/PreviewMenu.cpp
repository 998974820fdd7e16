/*
 * Holds the fixed rows of the preview menu and derives its sizes from unscaled values through
 * UiScale.
 */
#include "PreviewMenu.h"

#include "uikit/UiScale.h"

namespace capture {

namespace {

constexpr int kIconSize = 16;

}  // namespace

const std::array<PreviewMenuItem, 4> kPreviewMenu = {{
    {u"关闭", 223, 637, uikit::Rgb(230, 29, 55), false},
    {u"复制到剪切板", 240, 640, uikit::Rgb(0, 177, 155), false},
    {u"保存", 242, 642, uikit::Rgb(174, 37, 195), true},  // its save dialog opens while the menu is up
    {u"不显示阴影", 0, 643, uikit::Rgb(0, 153, 255), false},
}};

const char16_t* ShadowItemText(bool shadowShown) { return shadowShown ? u"不显示阴影" : u"显示阴影"; }

PreviewMenuMetrics PreviewMenuMetrics::At(double scale) {
    return PreviewMenuMetrics{uikit::UiScale::Round(128, scale), uikit::UiScale::Odd(30, scale),
                              uikit::UiScale::Odd(kIconSize, scale), uikit::UiScale::Round(40, scale)};
}

int PreviewMenuMetrics::IconResource(const PreviewMenuItem& item) const {
    // The unscaled PNG is used only while the icon size is still 16 and the row has one; the
    // shadow row, whose icon is 0, always loads its scaled resource.
    return iconSize == kIconSize && item.icon != 0 ? item.icon : item.scaledIcon;
}

}  // namespace capture
