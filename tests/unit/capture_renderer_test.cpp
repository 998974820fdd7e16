#include <gtest/gtest.h>

#include <map>

#include "CaptureRenderer.h"

using namespace capture;
using uikit::PixelImage;
using uikit::UiRect;

namespace {

struct TextCall {
    UiRect rect;
    uikit::ColorRef colour;
};

class RecordingText : public ITextPainter {
public:
    void DrawText(const uikit::PixelView&, const UiRect& rect, const std::u16string& text,
                  uikit::ColorRef colour) override {
        calls[text] = {rect, colour};
    }
    std::map<std::u16string, TextCall> calls;
};

constexpr int kW = 800, kH = 600;
constexpr std::uint32_t kIconPixel = 0xFF010203u;

// Every screen pixel has its own colour, so copies can be checked exactly.
std::uint32_t ScreenPixel(int x, int y) {
    return 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x >> 8) * 16 + (y >> 8));
}

std::uint32_t Opaque(uikit::ColorRef colour) { return uikit::Premultiplied(colour, 255); }

class CaptureRendererTest : public ::testing::Test {
protected:
    CaptureRendererTest() : screen(kW, kH), frame(kW, kH), candidates({0, 0, kW - 1, kH - 1}) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) screen.At(x, y) = ScreenPixel(x, y);
        for (PixelImage& icon : art.icons) {
            icon = PixelImage(19, 19);
            uikit::FillRect(icon.View(), {0, 0, 19, 19}, kIconPixel);
        }
        art.badge = PixelImage(32, 32);
        uikit::FillRect(art.badge.View(), {0, 0, 32, 32}, uikit::Premultiplied(uikit::Rgb(255, 255, 255), 153));
        sizes.fill({40, 14});
    }

    CCaptureController Controller() {
        LayoutMetrics metrics = LayoutMetrics::At(1.0);
        metrics.magnifierCaptionWidth = 140;  // "RGB(255,255,255)" is wider than the square
        return CCaptureController(candidates, metrics, {kW, kH}, sizes, {200, 150, 599, 449}, nullptr);
    }

    void Render(const CCaptureController& c) {
        CCaptureRenderer renderer(screen.View(), art, text, nullptr);
        renderer.Render(frame.View(), c);
    }

    PixelImage screen, frame;
    OverlayArt art;
    RecordingText text;
    CCandidateList candidates;
    std::array<Size, kButtonCount> sizes;
};

std::uint32_t Dimmed(std::uint32_t p) {
    return uikit::BlendOver(p, uikit::Premultiplied(colours::kBlack, colours::kDimAlpha));
}

}  // namespace

TEST_F(CaptureRendererTest, SelectedFrame) {
    CCaptureController c = Controller();
    c.MouseMove({100, 100});
    c.LeftDown({100, 100});
    c.MouseMove({399, 299});
    c.LeftUp({399, 299});
    const CCaptureLayout& layout = c.Layout();
    c.MouseMove({layout.Button(16).x + 1, layout.Button(16).y + 1});  // over "完成"
    c.RefreshHover();
    Render(c);

    EXPECT_EQ(frame.At(250, 200), ScreenPixel(250, 200)) << "inside: untouched";
    EXPECT_EQ(frame.At(50, 50), Dimmed(ScreenPixel(50, 50))) << "outside: dimmed";
    EXPECT_EQ(frame.At(450, 200), Dimmed(ScreenPixel(450, 200)));
    EXPECT_EQ(frame.At(100, 200), Opaque(colours::kAccent)) << "border";
    EXPECT_EQ(frame.At(399, 299), Opaque(colours::kAccent)) << "corner handle";
    EXPECT_EQ(frame.At(97, 97), Dimmed(ScreenPixel(97, 97))) << "just outside the handle";

    const Box& bar = layout.Toolbar();
    EXPECT_EQ(frame.At(bar.x + 1, bar.y + 1), 0xFFFFFFFFu) << "toolbar";
    const Box& hovered = layout.Button(16);
    const Box& plain = layout.Button(15);
    EXPECT_EQ(frame.At(hovered.x, hovered.y), Opaque(colours::kButtonHover));
    EXPECT_EQ(frame.At(plain.x, plain.y), 0xFFFFFFFFu);
    EXPECT_EQ(frame.At(plain.x + 12, plain.y + 12), kIconPixel) << "icon centred";

    ASSERT_TRUE(text.calls.count(u"完成"));
    EXPECT_EQ(text.calls[u"完成"].rect, layout.Tooltip(16).Rect());
    EXPECT_FALSE(text.calls.count(u"退出截图"));
    ASSERT_TRUE(text.calls.count(u"300 \u00D7 200"));
    EXPECT_EQ(text.calls[u"300 \u00D7 200"].colour, colours::kWhite);
    const Box& label = layout.SizeLabel();
    EXPECT_EQ(frame.At(label.x + 1, label.y + 1), 0xFF000000u);
}

TEST_F(CaptureRendererTest, CurrentToolShowsItsBackgroundButNoTooltip) {
    CCaptureController c = Controller();
    c.MouseMove({100, 100});
    c.LeftDown({100, 100});
    c.MouseMove({399, 299});
    c.LeftUp({399, 299});
    const Box rect = c.Layout().Button(0);
    c.MouseMove({rect.x + 1, rect.y + 1});
    c.LeftDown({rect.x + 1, rect.y + 1});
    c.LeftUp({rect.x + 1, rect.y + 1});
    c.RefreshHover();
    Render(c);
    EXPECT_EQ(frame.At(rect.x, rect.y), Opaque(colours::kButtonHover));
    EXPECT_FALSE(text.calls.count(u"画方框"));
}

TEST_F(CaptureRendererTest, DetectingShowsTheThickFrameAndTheMagnifier) {
    CCaptureController c = Controller();
    const Point cursor{300, 200};
    c.MouseMove(cursor);  // only the screen record: the whole screen is highlighted
    Render(c);
    EXPECT_EQ(frame.At(0, 300), Opaque(colours::kAccent)) << "thick frame on the left edge";
    EXPECT_EQ(frame.At(2, 300), Opaque(colours::kAccent));
    EXPECT_EQ(frame.At(3, 300), ScreenPixel(3, 300));

    const Box mag = c.Layout().Magnifier(cursor);
    const LayoutMetrics& m = c.Layout().Metrics();
    // The top-left cell shows the pixel 12 left and 12 above the cursor; the
    // centre cell is tinted by the cross-hair.
    EXPECT_EQ(frame.At(mag.x + m.border, mag.y + m.border), ScreenPixel(cursor.x - 12, cursor.y - 12));
    EXPECT_EQ(frame.At(mag.x + m.border + 4 * m.magnifierCell + 1, mag.y + m.border + 2 * m.magnifierCell + 2),
              ScreenPixel(cursor.x - 8, cursor.y - 10));
    EXPECT_NE(frame.At(mag.x + m.border + 12 * m.magnifierCell, mag.y + m.border + 12 * m.magnifierCell),
              ScreenPixel(cursor.x, cursor.y));
    const std::u16string caption = RgbText(ScreenPixel(cursor.x, cursor.y));
    EXPECT_EQ(caption, u"RGB(44,200,16)");
    ASSERT_TRUE(text.calls.count(caption));
    EXPECT_EQ(text.calls[caption].rect.top, mag.y + m.magnifierCells * m.magnifierCell + 2 * m.border);
    EXPECT_EQ(text.calls[caption].rect.right - text.calls[caption].rect.left, 140) << "the caption fits its text";
}

TEST_F(CaptureRendererTest, MagnifierAtTheScreenCornerShowsBlackBeyondIt) {
    CCaptureController c = Controller();
    c.MouseMove({0, 0});
    Render(c);
    const Box mag = c.Layout().Magnifier({0, 0});
    const int u = c.Layout().Metrics().border;
    EXPECT_EQ(frame.At(mag.x + u, mag.y + u), 0xFF000000u);
}

TEST_F(CaptureRendererTest, SelectionPictureEqualsTheScreenRegion) {
    CCaptureRenderer renderer(screen.View(), art, text, nullptr);
    const Region r{250, 260, 300, 299};  // straddles the 256 boundary
    const PixelImage picture = renderer.RenderSelection(r);
    ASSERT_EQ(picture.Width(), 51);
    ASSERT_EQ(picture.Height(), 40);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            ASSERT_EQ(picture.At(x, y), ScreenPixel(r.left + x, r.top + y)) << x << "," << y;
}
