/*
 * Checks CCaptureRenderer pixel by pixel against a synthetic 800x600 screen whose pixel colours
 * encode their coordinates. A CCaptureController is driven by mouse events into the detecting,
 * sweeping or selected state. The renderer then draws that state into a frame from the screen, the
 * OverlayArt icons and badge, and an ITextPainter that records or stamps each text instead of
 * drawing glyphs. The tests cover dimming outside the selection, the border and handles, the
 * toolbar and hovered buttons, tooltips, the size label, the magnifier and its RGB caption, exact
 * copies of a selection, renders limited to damage boxes, and rendering with no screen image.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "CAnnotationList.h"
#include "CaptureRenderer.h"

using namespace capture;
using uikit::PixelImage;
using uikit::UiRect;

namespace {

struct TextCall {
    UiRect rect;
    uikit::ColorRef colour;
};

// Text painter that draws nothing and keeps the last rectangle and colour drawn for each distinct
// text, so tests can ask whether a text was drawn and where.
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
    // Red is x's low byte, green is y's low byte, and blue encodes the high bits of both. For
    // (300, 200) that gives red 44, green 200 and blue 1 * 16 + 0 = 16, the RGB(44,200,16) checked
    // below. Pixels 256 apart therefore still differ.
    return 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x >> 8) * 16 + (y >> 8));
}

std::uint32_t Opaque(uikit::ColorRef colour) { return uikit::Premultiplied(colour, 255); }

class CaptureRendererTest : public ::testing::Test {
protected:
    // The single candidate covers the whole screen, so while detecting the whole screen is the
    // highlighted region.
    CaptureRendererTest() : screen(kW, kH), frame(kW, kH), candidates({0, 0, kW - 1, kH - 1}) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) screen.At(x, y) = ScreenPixel(x, y);
        for (PixelImage& icon : art.icons) {
            icon = PixelImage(19, 19);
            uikit::FillRect(icon.View(), {0, 0, 19, 19}, kIconPixel);
        }
        art.badge = PixelImage(32, 32);
        // Badge art is translucent white at alpha 153, premultiplied.
        uikit::FillRect(art.badge.View(), {0, 0, 32, 32}, uikit::Premultiplied(uikit::Rgb(255, 255, 255), 153));
        sizes.fill({40, 14});
    }

    // Passes nullptr where the partial-render tests pass their annotation list.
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

// The expected colour outside the selection: the screen pixel with black at kDimAlpha blended over
// it.
std::uint32_t Dimmed(std::uint32_t p) {
    return uikit::BlendOver(p, uikit::Premultiplied(colours::kBlack, colours::kDimAlpha));
}

}  // namespace

// Press at (100, 100), drag and release at (399, 299): a 300x200 selection. The hover on button 16
// is only expected after RefreshHover runs.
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
    // The corner handle spans 98 to 102, so 97 is outside it and only dimmed.
    EXPECT_EQ(frame.At(97, 97), Dimmed(ScreenPixel(97, 97))) << "just outside the handle";

    const Box& bar = layout.Toolbar();
    EXPECT_EQ(frame.At(bar.x + 1, bar.y + 1), 0xFFFFFFFFu) << "toolbar";
    const Box& hovered = layout.Button(16);
    const Box& plain = layout.Button(15);
    EXPECT_EQ(frame.At(hovered.x, hovered.y), Opaque(colours::kButtonHover));
    EXPECT_EQ(frame.At(plain.x, plain.y), 0xFFFFFFFFu);
    // A 19-pixel icon centred in a 25-pixel button starts 3 in, so offset 12 falls on the icon.
    EXPECT_EQ(frame.At(plain.x + 12, plain.y + 12), kIconPixel) << "icon centred";

    ASSERT_TRUE(text.calls.count(u"完成"));
    EXPECT_EQ(text.calls[u"完成"].rect, layout.Tooltip(16).Rect());
    // Only the hovered button's tooltip is drawn.
    EXPECT_FALSE(text.calls.count(u"退出截图"));
    ASSERT_TRUE(text.calls.count(u"300 \u00D7 200"));
    EXPECT_EQ(text.calls[u"300 \u00D7 200"].colour, colours::kWhite);
    const Box& label = layout.SizeLabel();
    EXPECT_EQ(frame.At(label.x + 1, label.y + 1), 0xFF000000u);
}

// Clicking button 0 makes its tool current. The button keeps the hover background, yet no tooltip
// is drawn although the cursor still rests on it.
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

// The whole-screen highlight gets an accent frame 3 pixels thick (x 0 to 2). Pixels just inside it
// are neither dimmed nor tinted.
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
    // Cell (i, j) shows the pixel at cursor offset (i - 12, j - 12): cell (4, 2) is (-8, -10). The
    // +1 and +2 show that each cell is a solid block of magnifierCell pixels.
    EXPECT_EQ(frame.At(mag.x + m.border + 4 * m.magnifierCell + 1, mag.y + m.border + 2 * m.magnifierCell + 2),
              ScreenPixel(cursor.x - 8, cursor.y - 10));
    EXPECT_NE(frame.At(mag.x + m.border + 12 * m.magnifierCell, mag.y + m.border + 12 * m.magnifierCell),
              ScreenPixel(cursor.x, cursor.y));
    const std::u16string caption = RgbText(ScreenPixel(cursor.x, cursor.y));
    EXPECT_EQ(caption, u"RGB(44,200,16)");
    ASSERT_TRUE(text.calls.count(caption));
    // The caption sits just below the grid and its two borders.
    EXPECT_EQ(text.calls[caption].rect.top, mag.y + m.magnifierCells * m.magnifierCell + 2 * m.border);
    EXPECT_EQ(text.calls[caption].rect.right - text.calls[caption].rect.left, 140) << "the caption fits its text";
}

// Cells that map beyond the screen's top-left are drawn black.
TEST_F(CaptureRendererTest, MagnifierAtTheScreenCornerShowsBlackBeyondIt) {
    CCaptureController c = Controller();
    c.MouseMove({0, 0});
    Render(c);
    const Box mag = c.Layout().Magnifier({0, 0});
    const int u = c.Layout().Metrics().border;
    EXPECT_EQ(frame.At(mag.x + u, mag.y + u), 0xFF000000u);
}

// Inclusive edges 250 to 300 and 260 to 299 give 51x40. The columns cross x = 256, where the blue
// byte changes.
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

namespace {

// Paints the text's rectangle with a pattern tied to its corner, the text
// and the colour, so text placed wrongly in a part of the frame shows.
class StampText : public ITextPainter {
public:
    // Clips to the target, then fills each pixel from its offset to the text rectangle's corner,
    // the text length and the colour. A partial render therefore matches a whole one only if the
    // text lands at the same rectangle.
    void DrawText(const uikit::PixelView& target, const UiRect& rect, const std::u16string& text,
                  uikit::ColorRef colour) override {
        const UiRect r = uikit::Intersect(rect, target.Bounds());
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                target.At(x, y) = 0xFF000000u | (((x - rect.left) * 7 + (y - rect.top) * 13 +
                                                  static_cast<int>(text.size()) * 31 + static_cast<int>(colour)) &
                                                 0xFFFFFF);
    }
};

// Fills the frame before a partial render, so any pixel left outside the damage boxes still reads
// as this value.
constexpr std::uint32_t kStale = 0x5EED5EEDu;

// An overlay with shapes of several tools (one across the selection's left
// edge), swept to {100, 100, 399, 299}, its finish button hovered.
class PartialRenderTest : public CaptureRendererTest {
protected:
    // The annotation list draws over the test screen with tools made by CShotToolSet(1.0, 20).
    PartialRenderTest() : tools(1.0, 20), shapes(tools, screen.View()) {}

    // Sweeps the selection, then for buttons 0, 1, 2 and 5 clicks the button to pick its tool and
    // drags one stroke. Finally it hovers the finish button.
    CCaptureController Selected() {
        CCaptureController c = Make();
        c.MouseMove({100, 100});
        c.LeftDown({100, 100});
        c.MouseMove({399, 299});
        c.LeftUp({399, 299});
        const struct {
            int button;
            Point from, to;
        } strokes[] = {{0, {100, 120}, {170, 190}}, {1, {200, 110}, {260, 160}}, {2, {120, 280}, {300, 200}},
                       {5, {300, 220}, {399, 299}}};
        for (const auto& s : strokes) {
            const Box& b = c.Layout().Button(s.button);
            Click(c, {b.x + 2, b.y + 2});
            c.LeftDown(s.from);
            c.MouseMove(s.to);
            c.LeftUp(s.to);
        }
        // Each stroke must add exactly one shape, so each click picked a drawing tool.
        EXPECT_EQ(shapes.Count(), std::size(strokes));
        const Box& finish = c.Layout().Button(16);
        c.MouseMove({finish.x + 2, finish.y + 2});
        c.RefreshHover();
        return c;
    }
    // Sweeping from (100, 100) with the cursor at (300, 250): the magnifier
    // lies across the selection's bottom edge.
    CCaptureController Sweeping() {
        CCaptureController c = Make();
        c.MouseMove({100, 100});
        c.LeftDown({100, 100});
        c.MouseMove({300, 250});
        return c;
    }
    // Unlike Controller(), this passes the shapes list, so strokes are recorded into it and the
    // renderer draws them.
    CCaptureController Make() {
        return CCaptureController(candidates, LayoutMetrics::At(1.0), {kW, kH}, sizes, {200, 150, 599, 449}, &shapes);
    }
    static void Click(CCaptureController& c, Point p) {
        c.MouseMove(p);
        c.LeftDown(p);
        c.LeftUp(p);
    }

    annotate::CShotToolSet tools;
    annotate::CAnnotationList shapes;
    StampText stamp;
};

}  // namespace

// A refresh of some boxes leaves exactly what a whole render shows there,
// and touches nothing else.
TEST_F(PartialRenderTest, ChangedBoxesMatchTheWholeFrame) {
    using Boxes = std::vector<Box>;
    struct Case {
        const char* name;
        bool sweeping;
        Boxes (*boxes)(const CCaptureLayout&);
    } cases[] = {
        {"inside the selection over shapes", false, [](const CCaptureLayout&) { return Boxes{{120, 110, 130, 60}}; }},
        {"across the selection's left edge and a shape", false,
         [](const CCaptureLayout&) { return Boxes{{90, 130, 30, 70}}; }},
        {"around the top-left handle", false, [](const CCaptureLayout&) { return Boxes{{95, 95, 11, 11}}; }},
        {"across the mosaic in the bottom-right corner", false,
         [](const CCaptureLayout&) { return Boxes{{380, 280, 40, 40}}; }},
        {"one pixel of the border", false, [](const CCaptureLayout&) { return Boxes{{100, 200, 1, 1}}; }},
        {"a hovered button and its tooltip", false,
         [](const CCaptureLayout& l) { return Boxes{l.Button(16), l.Tooltip(16)}; }},
        {"the left half of the tooltip", false,
         [](const CCaptureLayout& l) {
             const Box& t = l.Tooltip(16);
             return Boxes{{t.x, t.y, t.width / 2, t.height}};
         }},
        {"across the toolbar's top edge and the selection", false,
         [](const CCaptureLayout& l) { return Boxes{{l.Toolbar().x + 10, l.Toolbar().y - 8, 70, 16}}; }},
        {"overlapping boxes over the current tool's button", false,
         [](const CCaptureLayout& l) {
             const Box& b = l.Button(5);
             return Boxes{{b.x - 4, b.y - 4, 20, 20}, {b.x + 6, b.y + 6, 20, 20}};
         }},
        {"across the size label", false,
         [](const CCaptureLayout& l) {
             const Box& s = l.SizeLabel();
             return Boxes{{s.x + s.width / 2, s.y - 3, s.width, s.height / 2}};
         }},
        {"the badge", false, [](const CCaptureLayout& l) { return Boxes{l.Badge()}; }},
        {"across the frame's corner", false, [](const CCaptureLayout&) { return Boxes{{kW - 10, kH - 10, 40, 40}}; }},
        {"outside the frame", false, [](const CCaptureLayout&) { return Boxes{{kW + 5, 0, 10, 10}, {0, -20, 5, 5}}; }},
        {"the magnifier", true, [](const CCaptureLayout& l) { return Boxes{l.Magnifier({300, 250})}; }},
        {"across the magnifier's caption and the selection's edge", true,
         [](const CCaptureLayout& l) {
             const Box m = l.Magnifier({300, 250});
             return Boxes{{m.x - 30, m.Bottom() - 20, 60, 40}};
         }},
    };
    // For each case a full render is the reference. The frame is then filled with kStale and
    // rendered with only the case's damage boxes. Every pixel inside a box must equal the
    // reference, and every other pixel must still be stale. Boxes partly or wholly off the frame
    // must be clipped, not drawn out of bounds.
    const CCaptureController selected = Selected(), sweeping = Sweeping();
    ASSERT_EQ(selected.State(), CaptureState::Selected);
    ASSERT_EQ(sweeping.State(), CaptureState::Sweeping);
    const CCaptureRenderer renderer(screen.View(), art, stamp, &shapes);
    for (const Case& c : cases) {
        const CCaptureController& controller = c.sweeping ? sweeping : selected;
        PixelImage whole(kW, kH);
        renderer.Render(whole.View(), controller);
        uikit::FillRect(frame.View(), {0, 0, kW, kH}, kStale);
        Damage damage;
        damage.boxes = c.boxes(controller.Layout());
        renderer.Render(frame.View(), controller, damage);

        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                bool inside = false;
                for (const Box& b : damage.boxes) inside = inside || b.Contains({x, y});
                wrong += frame.At(x, y) != (inside ? whole.At(x, y) : kStale);
            }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// Without a screen image (the grab failed) the frame is black under the
// dim layer, and it does not get darker with every render.
TEST_F(CaptureRendererTest, RendersWithoutAScreenImageAlike) {
    CCaptureController c = Controller();
    c.MouseMove({100, 100});
    c.LeftDown({100, 100});
    c.MouseMove({399, 299});
    c.LeftUp({399, 299});
    // An empty PixelView stands for a missing screen.
    CCaptureRenderer renderer(uikit::PixelView{}, art, text, nullptr);
    uikit::FillRect(frame.View(), {0, 0, kW, kH}, kStale);
    // Two renders over the same frame must give equal pixels, so the second render overwrites the
    // first rather than dimming it again.
    for (int i = 0; i < 2; ++i) {
        renderer.Render(frame.View(), c);
        EXPECT_EQ(frame.At(50, 50), Dimmed(0)) << i;
        EXPECT_EQ(frame.At(250, 200), 0u) << i;
    }
}
