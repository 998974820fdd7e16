// The overlay's input handling and drawing with the real drawing tools:
// option panels under the toolbar, the settings they store, text committed
// by presses elsewhere, and shapes in the pictures that leave the overlay.
#include <gtest/gtest.h>

#include "CAnnotationList.h"
#include "CToolPanels.h"
#include "CaptureRenderer.h"
#include "KoCommon/KoDecrypt.h"
#include "ScratchDir.h"

using namespace capture;
using namespace annotate;

namespace {

// The screen is 1000 x 700; the screen and the glyphs use distinct opaque colours, so drawn
// shapes, glyphs and untouched screen can be told apart by pixel.
constexpr int kW = 1000, kH = 700;
constexpr std::uint32_t kScreenPixel = Argb(255, 10, 20, 30);
constexpr std::uint32_t kGlyphPixel = Argb(255, 60, 60, 60);

// Draws nothing, so text leaves no pixels in the frames compared below.
class NoText : public ITextPainter {
public:
    void DrawText(const PixelView&, const uikit::UiRect&, const std::u16string&, uikit::ColorRef) override {}
};

PixelImage Filled(int width, int height, std::uint32_t pixel) {
    PixelImage image(width, height);
    uikit::FillRect(image.View(), {0, 0, width, height}, pixel);
    return image;
}

// Every glyph of every option set is 19 x 19 in kGlyphPixel, which the panel test finds at an
// item's centre.
PanelArt Glyphs() {
    PanelArt art;
    for (auto* set : {&art.thickness, &art.mosaic, &art.textSize})
        for (PixelImage& glyph : *set) glyph = Filled(19, 19, kGlyphPixel);
    for (PixelImage& glyph : art.style) glyph = Filled(19, 19, kGlyphPixel);
    return art;
}

Point Centre(const Box& b) { return {b.x + b.width / 2, b.y + b.height / 2}; }

// Members are built in declaration order and later ones use earlier ones: kSelection comes first,
// dir comes before tools, which loads from it, screen comes before list and renderer, and tools,
// panels and list come before controller.
class OverlayWithToolsTest : public ::testing::Test {
protected:
    // The sweep is move, press, move, release, from kSelection's top-left to its bottom-right;
    // every test starts with that region selected.
    OverlayWithToolsTest() {
        tools.LoadOnce(dir.File("WndConfig_Shot.ini"));
        tooltips.fill({40, 14});
        for (PixelImage& icon : art.icons) icon = Filled(19, 19, kGlyphPixel);
        // Select the region by sweeping it.
        controller.MouseMove({kSelection.left, kSelection.top});
        controller.LeftDown({kSelection.left, kSelection.top});
        controller.MouseMove({kSelection.right, kSelection.bottom});
        controller.LeftUp({kSelection.right, kSelection.bottom});
    }

    // A move before the press keeps the hover in step with the point pressed; the release's
    // EndRequest is returned.
    EndRequest Click(Point p) {
        controller.MouseMove(p);
        controller.LeftDown(p);
        return controller.LeftUp(p);
    }
    void Drag(Point from, Point to) {
        controller.MouseMove(from);
        controller.LeftDown(from);
        controller.MouseMove(to);
        controller.LeftUp(to);
    }
    // Button ids are turned into toolbar indices with ButtonIndexOfId; pressing a chosen tool's
    // button again deselects it, as the mosaic test shows.
    void ClickButton(int id) { Click(Centre(controller.Layout().Button(ButtonIndexOfId(id)))); }
    // The centre of the current tool's panel item of the kind and value.
    Point Item(ShotToolType tool, OptionKind kind, int value) {
        for (const OptionItem& item : tools.Options(tool).Panel().Items())
            if (item.kind == kind && item.value == value) return Centre(item.box);
        ADD_FAILURE() << "no such item";
        return {};
    }
    // Reads the settings file back as lines of text, through KoDecrypt with kShotSettingsKey.
    std::vector<std::string> StoredLines() const {
        std::vector<std::string> lines;
        KoDecrypt::EncryptFile_2_vector(dir.File("WndConfig_Shot.ini").c_str(), kShotSettingsKey, lines);
        return lines;
    }

    const Region kSelection{200, 100, 799, 499};
    ScratchDir dir;
    PixelImage screen = Filled(kW, kH, kScreenPixel);
    CShotToolSet tools{1.0, 20};
    CToolPanels panels{tools, Glyphs()};
    CAnnotationList list{tools, screen.View()};
    CCandidateList candidates{{0, 0, kW - 1, kH - 1}};
    std::array<Size, kButtonCount> tooltips{};
    OverlayArt art;
    NoText text;
    CCaptureController controller{candidates, LayoutMetrics::At(1.0), {kW, kH}, tooltips, kSelection, &list, &panels};
    CCaptureRenderer renderer{screen.View(), art, text, &list, &panels};
};

}  // namespace

TEST_F(OverlayWithToolsTest, PanelChoicesAreStoredInTheOrderOfTheirNames) {
    ClickButton(300);  // ellipse
    const Box& button = controller.Layout().Button(ButtonIndexOfId(300));
    EXPECT_EQ(controller.Panel().x, button.x);
    EXPECT_EQ(controller.Panel().y, controller.Layout().Toolbar().Bottom() + 2);

    const Point swatch = Item(kToolEllipse, OptionKind::Colour, 3);
    controller.MouseMove(swatch);
    // Panel hover ids are the tool's id plus the item's index: swatch 3 follows three thickness
    // items, giving 306.
    EXPECT_EQ(controller.HoverId(), 300 + 3 + 3) << "after the three thickness buttons";
    EXPECT_EQ(controller.Cursor(swatch), CursorShape::Arrow);
    Click(swatch);
    EXPECT_EQ(tools.Options(kToolEllipse).ColourIndex(), 3);
    EXPECT_TRUE(list.Empty()) << "a press on the panel starts no shape outside the selection";

    ClickButton(500);  // line
    Click(Item(kToolLine, OptionKind::Style, 1));
    // Each choice is already in the settings file right after its click, as a key=index line.
    EXPECT_EQ(StoredLines(), (std::vector<std::string>{"ellipse_color=3", "line_style=1"}));

    // Pressing one item and releasing on another chooses nothing.
    controller.MouseMove(Item(kToolLine, OptionKind::Size, 2));
    controller.LeftDown(Item(kToolLine, OptionKind::Size, 2));
    controller.LeftUp(Item(kToolLine, OptionKind::Size, 1));
    EXPECT_EQ(tools.Options(kToolLine).SizeIndex(), 0);
}

TEST_F(OverlayWithToolsTest, HoverRefreshRepaintsTheChangedPanelItems) {
    ClickButton(800);  // mosaic: three size buttons only
    // A move inside the selection and a drained damage list leave only the hover change to be
    // reported below.
    controller.MouseMove({300, 200});
    controller.RefreshHover();
    controller.TakeDamage();
    const Box& second = tools.Options(kToolMosaic).Panel().Items()[1].box;
    controller.MouseMove(Centre(second));
    EXPECT_EQ(controller.HoverId(), 801);
    controller.RefreshHover();
    Damage damage = controller.TakeDamage();
    EXPECT_FALSE(damage.full);
    // Only the item whose hover changed is repainted, not the whole panel.
    EXPECT_EQ(damage.boxes, std::vector<Box>{second});

    ClickButton(800);  // deselected: the panel goes, hovering there is nothing
    EXPECT_TRUE(controller.Panel().Empty());
    controller.MouseMove(Centre(second));
    EXPECT_EQ(controller.HoverId(), kNoHover);
}

TEST_F(OverlayWithToolsTest, TextIsPutInPlaceByPressesElsewhere) {
    struct Case {
        const char* name;
        Point press;  // unused for the button
        bool onFinish;
    } cases[] = {
        {"press outside the selection", {100, 600}, false},
        {"press on the finish button", {}, true},
    };
    // Each case starts with the list emptied by undo and the text tool chosen, but only when it is
    // not already chosen, since another press on its button would deselect it.
    for (const Case& c : cases) {
        while (!list.Empty()) list.Undo();
        if (controller.Tool() != kToolText) ClickButton(700);
        Click({300, 200});
        ASSERT_NE(list.OpenText(), nullptr) << c.name;
        list.OpenText()->SetText(u"two\r\nlines");
        controller.TakeDamage();
        const Point press = c.onFinish ? Centre(controller.Layout().Button(ButtonIndexOfId(0))) : c.press;
        controller.MouseMove(press);
        // The commit happens on the press, before LeftUp, and repaints the whole overlay; only a
        // release on the finish button asks to finish.
        controller.LeftDown(press);
        EXPECT_EQ(list.Count(), 1u) << c.name << ": committed on the press";
        EXPECT_EQ(list.OpenText(), nullptr) << c.name;
        EXPECT_TRUE(controller.TakeDamage().full) << c.name;
        const EndRequest request = controller.LeftUp(press);
        EXPECT_EQ(request.ending, c.onFinish ? Ending::Finish : Ending::None) << c.name;
    }
}

TEST_F(OverlayWithToolsTest, ThePanelIsDrawnWithTheChosenItemsMarked) {
    ClickButton(200);  // rectangle
    // In the rectangle panel the first three items are sizes and the swatches follow, so items[3 +
    // 5] is swatch 5 and items[2] is size 2.
    Click(Item(kToolRectangle, OptionKind::Colour, 5));
    Click(Item(kToolRectangle, OptionKind::Size, 2));
    PixelImage frame(kW, kH);
    renderer.Render(frame.View(), controller);
    const auto& items = tools.Options(kToolRectangle).Panel().Items();
    // The alpha byte is masked off so that only colour is compared.
    const auto colourAt = [&](Point p) { return frame.At(p.x, p.y) & 0xFFFFFF; };
    for (const OptionItem& item : items) {
        if (item.kind != OptionKind::Colour) continue;
        const uikit::ColorRef c = PaletteAt(item.value).colour;
        EXPECT_EQ(colourAt(Centre(item.box)), uikit::Premultiplied(c, 255) & 0xFFFFFF) << "swatch " << item.value;
    }
    const Box chosenSwatch = items[3 + 5].box;
    // Two pixels left of a swatch lies its ring, which is drawn only for the chosen one.
    EXPECT_EQ(colourAt({chosenSwatch.x - 2, chosenSwatch.y + 5}),
              uikit::Premultiplied(panel_colours::kSwatchChosen, 255) & 0xFFFFFF);
    const Box otherSwatch = items[3 + 4].box;
    EXPECT_EQ(colourAt({otherSwatch.x - 2, otherSwatch.y + 5}), 0xFFFFFFu) << "no ring on the others";
    const auto background = [&](const Box& b) { return colourAt({b.x + 1, b.y + 1}); };
    EXPECT_EQ(background(items[2].box), uikit::Premultiplied(panel_colours::kChosen, 255) & 0xFFFFFF);
    EXPECT_EQ(background(items[0].box), 0xFFFFFFu);
    EXPECT_EQ(colourAt(Centre(items[0].box)), kGlyphPixel & 0xFFFFFF) << "the glyph";

    // A patch of the frame drawn with its corner as origin has the same pixels.
    const Box& panel = controller.Panel();
    // The patch starts 40 pixels into the panel, so Draw gets that point as its origin, and the
    // patch is compared pixel for pixel with the frame at the same offset.
    PixelImage patch(panel.width - 40, panel.height);
    panels.Draw(kToolRectangle, patch.View(), {panel.x + 40, panel.y});
    int different = 0;
    for (int y = 0; y < patch.Height(); ++y)
        for (int x = 0; x < patch.Width(); ++x) different += patch.At(x, y) != frame.At(panel.x + 40 + x, panel.y + y);
    EXPECT_EQ(different, 0);
}

TEST_F(OverlayWithToolsTest, ThePictureCarriesTheShapesButNotTheOverlay) {
    ClickButton(200);
    // The drag draws a rectangle frame from (300, 200) to (400, 300), inside the selection.
    Drag({300, 200}, {400, 300});
    ASSERT_EQ(list.Count(), 1u);
    const PixelImage picture = renderer.RenderSelection(controller.Selection());
    ASSERT_EQ(picture.Width(), kSelection.Width());
    // Screen coordinates are shifted by the selection's top-left, because the picture starts at
    // the selection's corner.
    const auto rgb = [&](int x, int y) { return picture.At(x - kSelection.left, y - kSelection.top) & 0xFFFFFF; };
    // The left edge at x 300 is strongly red, with no green or blue.
    EXPECT_GT(rgb(300, 250) >> 16, 190u) << "the red frame's left edge";
    EXPECT_EQ(rgb(300, 250) & 0xFFFF, 0u);
    EXPECT_EQ(rgb(350, 250), kScreenPixel & 0xFFFFFF) << "inside the frame";
    EXPECT_EQ(rgb(250, 250), kScreenPixel & 0xFFFFFF) << "beside it";
    EXPECT_EQ(uikit::AlphaOf(picture.At(0, 0)), 255);

    ClickButton(4);  // undo
    EXPECT_TRUE(list.Empty());
    // Picture point (100, 150) is screen point (300, 250), the frame's former left edge, which now
    // shows the screen again.
    EXPECT_EQ(renderer.RenderSelection(controller.Selection()).At(100, 150) & 0xFFFFFF, kScreenPixel & 0xFFFFFF);
}
