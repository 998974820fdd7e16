// The overlay's text drawn by GDI+ into one changed box of the frame comes
// out as in a whole render: glyphs cut by the box's edges included.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "CaptureRenderer.h"
#include "uikit/FontSet.h"
#include "uikit/Gdip.h"

using namespace capture;
using uikit::PixelImage;

namespace {

// Screen size shared by all three images and the controller; the drag below ends at (749, 359),
// one pixel inside it.
constexpr int kW = 1024, kH = 600;

// Text painter that draws through GDI+ with font 1 as one centred line when built with true, and
// draws nothing when built with false, so two renders differ only in their text.
class GdipText : public ITextPainter {
public:
    explicit GdipText(bool draw) : m_bDraw(draw) {}
    void DrawText(const uikit::PixelView& target, const uikit::UiRect& rect, const std::u16string& text,
                  uikit::ColorRef colour) override {
        if (m_bDraw)
            uikit::Gdip::DrawText(target, text, uikit::CFontSet::Font(1), colour, rect,
                                  uikit::Gdip::TextLayout::CentredLine);
    }

private:
    bool m_bDraw;
};

}  // namespace

TEST(CaptureRendererText, ChangedBoxesCutThroughTextAsTheWholeFrameShowsIt) {
    // screen is the captured picture, whole the full render, frame the render of one changed box
    // at a time.
    PixelImage screen(kW, kH), whole(kW, kH), frame(kW, kH);
    // Each pixel gets its own colour from its position, so a pixel copied from the wrong place
    // shows as a mismatch; for example (100, 10) gives red 300 & 0xFF = 0x2C and green 50 = 0x32,
    // so 0xFF2C3240.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) screen.At(x, y) = 0xFF000000u | (x * 3 & 0xFF) << 16 | (y * 5 & 0xFF) << 8 | 0x40;
    std::array<Size, kButtonCount> tooltips;
    // Tooltip sizes are measured with the same font 1 the painter draws with, so the tooltip boxes
    // fit the drawn text.
    for (int i = 0; i < kButtonCount; ++i)
        tooltips[i] = {uikit::Gdip::MeasureLineWidth(kToolbarButtons[i].tooltip, uikit::CFontSet::Font(1)),
                       uikit::CFontSet::Height(1)};
    CCandidateList candidates({0, 0, kW - 1, kH - 1});
    CCaptureController c(candidates, LayoutMetrics::At(1.0), {kW, kH}, tooltips, {100, 100, 200, 200}, nullptr);
    // Dragging from (150, 120) to (749, 359) selects 749 - 150 + 1 = 600 by 359 - 120 + 1 = 240
    // pixels, the size the label shows.
    c.MouseMove({150, 120});
    c.LeftDown({150, 120});
    c.MouseMove({749, 359});
    c.LeftUp({749, 359});
    const CCaptureLayout& layout = c.Layout();
    const Box& finish = layout.Button(16);
    // Hovering two pixels inside button 16 and refreshing the hover puts that button's tooltip
    // into the render, where the last two cuts look for it.
    c.MouseMove({finish.x + 2, finish.y + 2});
    c.RefreshHover();

    OverlayArt art;
    GdipText text(true), noText(false);
    const CCaptureRenderer renderer(screen.View(), art, text, nullptr);
    renderer.Render(whole.View(), c);
    PixelImage bare(kW, kH);
    // The same controller rendered without text; pixels where whole and bare differ are the text's
    // ink.
    CCaptureRenderer(screen.View(), art, noText, nullptr).Render(bare.View(), c);
    const Box& label = layout.SizeLabel();
    const Box& tip = layout.Tooltip(16);
    // Each cut crosses text somewhere: a 7-pixel strip through the label's middle, a band 5 pixels
    // wider on each side reaching below the label, a box from the tooltip's middle to past its
    // right edge and 2 pixels above it, and the whole tooltip.
    const std::vector<Box> cuts = {
        {label.x + label.width / 2 - 3, label.y, 7, label.height},  // through the middle of "600 × 240"
        {label.x - 5, label.y + label.height / 2, label.width + 10, label.height},
        {tip.x + tip.width / 2, tip.y - 2, tip.width, tip.height / 2 + 2},
        tip,
    };
    for (const Box& cut : cuts) {
        // Clearing the frame before each cut keeps pixels written for an earlier cut from passing
        // as this one's.
        uikit::FillRect(frame.View(), {0, 0, kW, kH}, 0);
        Damage damage;
        damage.boxes = {cut};
        renderer.Render(frame.View(), c, damage);
        int wrong = 0, inked = 0;
        // Only pixels inside the cut are compared, since the damaged render is asked for nothing
        // outside it.
        for (int y = cut.y; y < cut.Bottom(); ++y)
            for (int x = cut.x; x < cut.Right(); ++x) {
                wrong += frame.At(x, y) != whole.At(x, y);
                inked += whole.At(x, y) != bare.At(x, y);
            }
        EXPECT_EQ(wrong, 0) << cut.x << "," << cut.y << " " << cut.width << "x" << cut.height;
        // Without ink in the box the equality above would hold even if the text were never drawn
        // there.
        EXPECT_GT(inked, 0) << "the box holds text";
    }
}
