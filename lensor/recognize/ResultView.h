#pragma once
// The display state the two recognition result windows share (Parts 3.4
// and 3.5): the private copy of the captured picture and its dimmed
// backdrop, the status panel, the text blocks, the close button and the
// hover state, and the repaint bookkeeping of their 20 ms timer (timer 6):
// which rectangles changed since the last tick. Portable; UI thread only.

#include <string>
#include <vector>

#include "OcrTextBlock.h"
#include "ResultLayout.h"
#include "uikit/Geometry.h"
#include "uikit/Pixels.h"

namespace recognize {

namespace colours {
constexpr uikit::ColorRef kBlack = uikit::Rgb(0, 0, 0);
constexpr uikit::ColorRef kWhite = uikit::Rgb(255, 255, 255);
constexpr uikit::ColorRef kStatusText = uikit::Rgb(51, 51, 51);
constexpr uikit::ColorRef kBand = uikit::Rgb(0, 153, 255);
constexpr uikit::ColorRef kCloseHot = uikit::Rgb(230, 29, 55);
constexpr int kDimAlpha = 154;         // black over the picture
constexpr int kStatusAlpha = 230;      // the white status plate
constexpr int kBandFillAlpha = 40;     // the rubber band's inside
constexpr int kCloseAlpha = 110;       // the close button's plate, not hovered
constexpr int kCloseHotAlpha = 230;    // hovered
}  // namespace colours

// What a refresh found changed: the whole client area, or some rectangles.
struct Damage {
    bool full = false;
    std::vector<uikit::UiRect> rects;
    bool IsEmpty() const { return !full && rects.empty(); }
    void Add(const uikit::UiRect& r) {
        if (!r.IsEmpty()) rects.push_back(r);
    }
};

// The hot element: a block index, or one of these.
constexpr int kHotNone = -1;
constexpr int kHotClose = -2;

class CResultView {
public:
    // The hand-over: the picture (kept as the window's private copy), the
    // screen position of its top-left corner and the display scale. The
    // client size is the picture's, at least the minimum.
    void SetImage(uikit::PixelImage image, uikit::UiPoint screenTopLeft, double scale);

    const uikit::PixelImage& Image() const { return m_image; }
    // The picture over black, dimmed: what every repaint starts from.
    const uikit::PixelImage& Backdrop() const { return m_backdrop; }
    uikit::UiPoint ScreenTopLeft() const { return m_screenTopLeft; }
    uikit::UiSize ClientSize() const { return m_client; }
    uikit::UiRect ClientRect() const { return {0, 0, m_client.width, m_client.height}; }
    const ResultMetrics& Metrics() const { return m_metrics; }
    double Scale() const { return m_dScale; }

    // The status panel. Changing it marks its area for the next refresh.
    void SetStatus(const std::u16string& text);
    void HideStatus();
    bool StatusVisible() const { return m_bStatusVisible; }
    const std::u16string& Status() const { return m_strStatus; }
    // Where the status panel goes, once the window has measured its text.
    void SetStatusLayout(const StatusLayout& layout);
    const StatusLayout& GetStatusLayout() const { return m_statusLayout; }
    // The status text changed since the layout was last set.
    bool StatusNeedsLayout() const { return m_bStatusNeedsLayout; }

    // The blocks, in reply order. A block appended or changed is dirty.
    std::vector<COcrTextBlock>& Blocks() { return m_blocks; }
    const std::vector<COcrTextBlock>& Blocks() const { return m_blocks; }
    void AddBlock(COcrTextBlock block);
    // The first block in array order that contains the point, or -1.
    int BlockAt(uikit::UiPoint p) const;

    // The close button: placed from the window's and the screen's right edges.
    void PlaceCloseButton(int windowRight, int screenRight);
    const uikit::UiRect& CloseButton() const { return m_closeButton; }
    bool CloseHot() const { return m_bCloseHot; }

    // The element under the mouse; the next refresh turns it into hover state.
    void SetHotElement(int element) { m_nHotElement = element; }
    int HotElement() const { return m_nHotElement; }

    // The next refresh repaints everything.
    void RequestFullRepaint() { m_bFullRepaint = true; }

    // Timer 6: applies the hot element, then collects the rectangles of the
    // blocks whose hot state or dirty flag changed, the status area when it
    // changed and the close button when its hover changed; clears the flags.
    Damage Refresh();

private:
    void MarkStatus();

    uikit::PixelImage m_image;
    uikit::PixelImage m_backdrop;
    uikit::UiPoint m_screenTopLeft;
    uikit::UiSize m_client;
    ResultMetrics m_metrics;
    double m_dScale = 1.0;

    bool m_bStatusVisible = false;
    std::u16string m_strStatus;
    StatusLayout m_statusLayout;
    bool m_bStatusNeedsLayout = false;
    bool m_bStatusChanged = false;
    uikit::UiRect m_statusShown;  // the status area on screen now

    std::vector<COcrTextBlock> m_blocks;
    uikit::UiRect m_closeButton;
    bool m_bCloseHot = false;
    int m_nHotElement = kHotNone;
    bool m_bFullRepaint = true;
};

// Joins the texts of the selected, non-empty blocks in array order.
std::u16string JoinSelected(const std::vector<COcrTextBlock>& blocks, const std::u16string& separator);

}  // namespace recognize
