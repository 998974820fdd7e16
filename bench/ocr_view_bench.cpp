// The OCR view of 300 recognised lines over a 1920 x 1080
// picture: one hover refresh (the pointer moves from one line to the next:
// timer 6 finds the two changed blocks and only their rectangles are drawn
// again), a whole frame for scale, and the time from the engine's reply
// text to the blocks ready (parse, decode, fit, plates).
// Natively the text is drawn by a stand-in painter that fills the clip and
// the measurer is arithmetic; the Windows build (run under Wine) measures
// and draws the text with the window's own GDI+ measurer and painter.
#include <benchmark/benchmark.h>

#include <string>

#include "OcrReply.h"
#include "ResultRenderer.h"
#include "ResultView.h"
#ifdef _WIN32
#include "ResultTextPainter.h"
#include "uikit/FontSet.h"
#endif

using namespace recognize;

namespace {

constexpr int kW = 1920, kH = 1080, kBlocks = 300;

#ifdef _WIN32
using Measurer = CGdipTextMeasurer;

class WindowText : public CResultTextPainter {
public:
    WindowText() : CResultTextPainter(uikit::CFontSet::Font(1)) {}
};
#else
class Measurer : public ITextMeasurer {
public:
    int LineWidth(const std::u16string& text, const std::u16string&, int height) override {
        return static_cast<int>(text.size()) * height;
    }
};

// Fills the text's clip with white at a low opacity: as many pixels touched as real glyph runs.
class WindowText : public IResultTextPainter {
public:
    void DrawBlockText(const uikit::PixelView& target, const uikit::UiRect& clip, const COcrTextBlock&) override {
        uikit::BlendRect(target, clip, uikit::Premultiplied(colours::kWhite, 64));
    }
    void DrawStatusText(const uikit::PixelView&, const uikit::UiRect&, const uikit::UiRect&, const std::u16string&,
                        bool) override {}
};
#endif

// 300 lines in 10 columns of 30 rows, each 180 x 30.
std::string Reply() {
    std::string reply = "{\"log_id\":1,\"words_result_num\":300,\"words_result\":[";
    for (int i = 0; i < kBlocks; ++i) {
        const int col = i / 30, row = i % 30;
        if (i) reply += ",";
        reply += "{\"words\":\"\\u201c识别出的第" + std::to_string(i) + "行文字\\u201d and some text\",\"location\":{"
                 "\"top\":" + std::to_string(10 + row * 35) + ",\"left\":" + std::to_string(10 + col * 190) +
                 ",\"width\":180,\"height\":30}}";
    }
    return reply + "]}";
}

uikit::PixelImage Picture() {
    uikit::PixelImage image(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) image.At(x, y) = 0xFF000000u | (x & 0xFF) << 16 | (y & 0xFF) << 8 | 128;
    return image;
}

struct View {
    CResultView view;
    uikit::PixelImage frame{kW, kH};
    ResultArt art{uikit::PixelImage(26, 26), uikit::PixelImage(21, 21)};
    WindowText text;
    CResultRenderer renderer{art, text};

    View() {
        view.SetImage(Picture(), {0, 0}, 1.0);
        view.PlaceCloseButton(kW, kW + 100);
        Measurer measurer;
        OcrBlockMaker maker;
        maker.measurer = &measurer;
        maker.bounds = view.ClientRect();
        OcrParseSink sink;
        sink.addBlock = [this](COcrTextBlock&& b) { view.AddBlock(std::move(b)); };
        ParseOcrResult(Reply(), maker, sink);
        renderer.Render(frame.View(), view, nullptr, view.Refresh());
    }
};

void BM_OcrReplyToBlocks(benchmark::State& state) {
    const std::string reply = Reply();
    const uikit::UiRect bounds{0, 0, kW, kH};
    for (auto _ : state) {
        Measurer measurer;
        OcrBlockMaker maker;
        maker.measurer = &measurer;
        maker.bounds = bounds;
        std::vector<COcrTextBlock> blocks;
        OcrParseSink sink;
        sink.addBlock = [&blocks](COcrTextBlock&& b) { blocks.push_back(std::move(b)); };
        ParseOcrResult(reply, maker, sink);
        benchmark::DoNotOptimize(blocks.data());
    }
    state.counters["blocks"] = kBlocks;
}
BENCHMARK(BM_OcrReplyToBlocks)->Unit(benchmark::kMillisecond);

void BM_OcrHoverRefresh(benchmark::State& state) {
    View v;
    int hot = 0;
    std::size_t rects = 0;
    std::int64_t pixels = 0;
    for (auto _ : state) {
        hot = (hot + 1) % kBlocks;
        const uikit::UiRect& r = v.view.Blocks()[static_cast<std::size_t>(hot)].Rect();
        v.view.SetHotElement(v.view.BlockAt({r.left + 5, r.top + 5}));  // the pointer's hit test too
        const Damage damage = v.view.Refresh();
        v.renderer.Render(v.frame.View(), v.view, nullptr, damage);
        rects += damage.rects.size();
        for (const uikit::UiRect& d : damage.rects) pixels += static_cast<std::int64_t>(d.Width()) * d.Height();
        if (damage.full) state.SkipWithError("a hover repainted everything");
    }
    state.counters["rects/refresh"] = static_cast<double>(rects) / static_cast<double>(state.iterations());
    state.counters["pixels/refresh"] = static_cast<double>(pixels) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OcrHoverRefresh)->Unit(benchmark::kMicrosecond);

void BM_OcrWholeFrame(benchmark::State& state) {
    View v;
    for (auto _ : state) v.renderer.Render(v.frame.View(), v.view, nullptr);
}
BENCHMARK(BM_OcrWholeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
