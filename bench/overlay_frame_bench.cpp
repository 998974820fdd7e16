// One frame of the capture overlay at 1920 x 1080: the frozen screen, shapes
// of every drawing tool, the dim layer and the toolbar; and one hover
// refresh. A plain copy of the frame in the same run gives the scale.
#include <benchmark/benchmark.h>

#include <cstring>

#include "CAnnotationList.h"
#include "CaptureRenderer.h"

using namespace capture;

namespace {

constexpr int kW = 1920, kH = 1080;
const Region kSelection{300, 200, 1500, 900};

class NoText : public ITextPainter {
public:
    void DrawText(const uikit::PixelView&, const uikit::UiRect&, const std::u16string&, uikit::ColorRef) override {}
};

using annotate::Argb;
using uikit::PixelImage;

PixelImage Filled(int width, int height, std::uint32_t pixel) {
    PixelImage image(width, height);
    uikit::FillRect(image.View(), {0, 0, width, height}, pixel);
    return image;
}

PixelImage BusyScreen() {
    PixelImage screen(kW, kH);
    std::uint32_t seed = 12345;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            seed = seed * 1103515245u + 12345u;
            screen.At(x, y) = Argb(255, (x + (seed >> 24)) & 0xFF, y & 0xFF, (seed >> 16) & 0xFF);
        }
    return screen;
}

// Ten shapes of every drawing tool spread over the selection.
void DrawShapes(annotate::CAnnotationList& list) {
    for (int tool = annotate::kToolRectangle; tool <= annotate::kToolMosaic; ++tool)
        for (int i = 0; i < 10; ++i) {
            const Point from{kSelection.left + 20 + i * 110, kSelection.top + 20 + tool * 110};
            const Point to{from.x + 90, from.y + 80};
            list.Begin(from, tool, kSelection);
            list.Move({(from.x + to.x) / 2, to.y});
            list.Move(to);
            list.Finish(to);
        }
}

struct Overlay {
    PixelImage screen = BusyScreen();
    PixelImage frame{kW, kH};
    annotate::CShotToolSet tools{1.0, 20};
    annotate::CAnnotationList list{tools, screen.View()};
    CCandidateList candidates{{0, 0, kW - 1, kH - 1}};
    std::array<Size, kButtonCount> tooltips{};
    OverlayArt art;
    NoText text;
    CCaptureController controller{candidates, LayoutMetrics::At(1.0), {kW, kH}, tooltips, kSelection, &list};
    CCaptureRenderer renderer{screen.View(), art, text, &list};

    Overlay() {
        tooltips.fill({60, 20});
        for (PixelImage& icon : art.icons) icon = Filled(19, 19, Argb(255, 90, 90, 90));
        art.badge = Filled(32, 32, Argb(153, 153, 153, 153));
        controller.MouseMove({kSelection.left + 5, kSelection.top + 5});
        controller.LeftDown({kSelection.left, kSelection.top});
        controller.MouseMove({kSelection.right, kSelection.bottom});
        controller.LeftUp({kSelection.right, kSelection.bottom});
        DrawShapes(list);
        renderer.Render(frame.View(), controller);
        controller.TakeDamage();
    }
};

void BM_CopyFrame(benchmark::State& state) {
    Overlay overlay;
    PixelImage copy(kW, kH);
    for (auto _ : state) {
        std::memcpy(copy.View().pixels, overlay.frame.View().pixels, sizeof(std::uint32_t) * kW * kH);
        benchmark::DoNotOptimize(copy.View().pixels);
    }
}
BENCHMARK(BM_CopyFrame)->Unit(benchmark::kMillisecond);

void BM_RenderFrame(benchmark::State& state) {
    Overlay overlay;
    for (auto _ : state) {
        overlay.renderer.Render(overlay.frame.View(), overlay.controller);
        benchmark::DoNotOptimize(overlay.frame.View().pixels);
    }
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The mouse goes from one toolbar button to the next; the timer collects
// what changed and only that part of the frame is rendered again, as the
// window does.
void BM_HoverRefresh(benchmark::State& state) {
    Overlay overlay;
    const Box first = overlay.controller.Layout().Button(0), second = overlay.controller.Layout().Button(1);
    bool onFirst = false;
    for (auto _ : state) {
        onFirst = !onFirst;
        const Box& b = onFirst ? first : second;
        overlay.controller.MouseMove({b.x + 2, b.y + 2});
        overlay.controller.RefreshHover();
        const Damage damage = overlay.controller.TakeDamage();
        overlay.renderer.Render(overlay.frame.View(), overlay.controller, damage);
        benchmark::DoNotOptimize(overlay.frame.View().pixels);
    }
}
BENCHMARK(BM_HoverRefresh)->Unit(benchmark::kMicrosecond);

// Only the shapes' part of a refresh, limited to a changed box: the screen
// under it and the shapes drawn with the box's corner as origin.
void BM_ShapesInChangedBox(benchmark::State& state) {
    Overlay overlay;
    const Box box{kSelection.left, kSelection.top, 300, 60};
    PixelImage patch(box.width, box.height);
    for (auto _ : state) {
        for (int y = 0; y < box.height; ++y)
            std::memcpy(&patch.At(0, y), &overlay.screen.At(box.x, box.y + y), sizeof(std::uint32_t) * box.width);
        overlay.list.Draw(patch.View(), {box.x, box.y});
        benchmark::DoNotOptimize(patch.View().pixels);
    }
}
BENCHMARK(BM_ShapesInChangedBox)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
