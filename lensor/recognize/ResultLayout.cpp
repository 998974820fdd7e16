/*
 * Pure arithmetic for the result windows' geometry: metrics scaled from base sizes, the client
 * size, the close button's corner and the centred status plate.
 */
#include "ResultLayout.h"

#include <algorithm>

#include "uikit/UiScale.h"

namespace recognize {

// screenEdgeSnap is not set here, so it stays 4 at every scale.
ResultMetrics ResultMetrics::At(double scale) {
    using uikit::UiScale::Sized;
    ResultMetrics m;
    m.minClientWidth = Sized(160, scale);
    m.minClientHeight = Sized(90, scale);
    m.closeButton = Sized(29, scale);
    m.closeGlyph = Sized(21, scale);
    m.busyIcon = Sized(26, scale);
    m.statusHeight = Sized(46, scale);
    m.statusPadding = Sized(10, scale);
    m.statusGap = Sized(5, scale);
    m.shadowWidth = Sized(7, scale);
    return m;
}

uikit::UiSize ClientSize(int imageWidth, int imageHeight, const ResultMetrics& m) {
    // An image of 100 x 300 at scale 1 gives a client of 160 x 300.
    return {std::max(imageWidth, m.minClientWidth), std::max(imageHeight, m.minClientHeight)};
}

uikit::UiRect CloseButtonRect(int clientWidth, int windowRight, int screenRight, const ResultMetrics& m) {
    // Example: screen right 1920 and window right 1917 differ by 3 ≤ 4, so the button moves left;
    // a window reaching past the edge also counts.
    const bool atScreenEdge = screenRight - windowRight <= m.screenEdgeSnap;
    const int left = atScreenEdge ? 0 : clientWidth - m.closeButton;
    return {left, 0, left + m.closeButton, m.closeButton};
}

StatusLayout LayOutStatus(const uikit::UiSize& client, int textWidth,
                          const std::function<int(int width)>& wrappedHeight, const ResultMetrics& m) {
    StatusLayout s;
    // With the default metrics and text 100 wide: 10 + 26 + 5 + 100 + 10 = 151.
    const int lineWidth = m.statusPadding + m.busyIcon + m.statusGap + textWidth + m.statusPadding;
    int plateHeight = m.statusHeight;
    int plateWidth = lineWidth;
    if (lineWidth > client.width) {
        s.wrapped = true;
        plateWidth = client.width;
        // At least 1, so the measurer never gets a zero or negative width; a client 160 wide
        // leaves 160 − 20 − 26 − 5 = 109.
        const int textSpace = std::max(1, client.width - 2 * m.statusPadding - m.busyIcon - m.statusGap);
        // With no measurer the plate keeps statusHeight.
        const int textHeight = wrappedHeight ? wrappedHeight(textSpace) : 0;
        plateHeight = std::min(client.height, std::max(m.statusHeight, textHeight + 2 * m.statusPadding));
    }
    const int left = (client.width - plateWidth) / 2;
    const int top = (client.height - plateHeight) / 2;
    s.plate = {left, top, left + plateWidth, top + plateHeight};
    const int iconTop = top + (plateHeight - m.busyIcon) / 2;
    s.icon = {left + m.statusPadding, iconTop, left + m.statusPadding + m.busyIcon, iconTop + m.busyIcon};
    s.text = {s.icon.right + m.statusGap, top, s.plate.right - m.statusPadding, s.plate.bottom};
    // Wrapped text is inset by the padding at the top and bottom; one line spans the plate's
    // height.
    if (s.wrapped) s.text = {s.text.left, top + m.statusPadding, s.text.right, s.plate.bottom - m.statusPadding};
    return s;
}

}  // namespace recognize
