// Draws what a result window shows over a region of the pattern window
// (PatternWindow.cpp) while its status panel holds a text, with the
// program's own renderer and fonts, so that a test can compare the screen
// with it pixel for pixel and so tell the exact status text.
//   ResultFrame.exe pattern-x pattern-y width height status out.png
// pattern-x, pattern-y: the region's corner inside the pattern window.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "ImageExport.h"
#include "ResultDlg.h"
#include "ResultRenderer.h"
#include "ResultTextPainter.h"
#include "ResultView.h"
#include "uikit/FontSet.h"
#include "uikit/Gdip.h"
#include "uikit/UiScale.h"

using namespace recognize;

int wmain(int argc, wchar_t** argv) {
    if (argc < 7) return 2;
    const int px = _wtoi(argv[1]), py = _wtoi(argv[2]), width = _wtoi(argv[3]), height = _wtoi(argv[4]);
    const std::u16string status(reinterpret_cast<const char16_t*>(argv[5]));
    const std::u16string out(reinterpret_cast<const char16_t*>(argv[6]));
    uikit::Gdip::Startup();

    uikit::PixelImage picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.At(x, y) = uikit::Premultiplied(uikit::Rgb((px + x) & 0xFF, (py + y) & 0xFF, 0x80), 255);
    CResultView view;
    view.SetImage(std::move(picture), {0, 0}, uikit::UiScale::Current());
    view.SetStatus(status);
    const ResultMetrics& m = view.Metrics();
    view.PlaceCloseButton(view.ClientSize().width, 1 << 20);
    ResultArt art{uikit::Gdip::LoadPng(CResultDlg::kBusyIconResource, m.busyIcon, m.busyIcon),
                  uikit::Gdip::LoadPng(CResultDlg::kCloseGlyphResource, m.closeGlyph, m.closeGlyph)};
    CResultTextPainter text(uikit::CFontSet::Font(CResultDlg::kStatusFont));
    view.SetStatusLayout(LayOutStatus(
        view.ClientSize(), text.StatusLineWidth(status),
        [&](int w) { return text.StatusWrappedHeight(status, w); }, m));

    uikit::PixelImage frame(view.ClientSize().width, view.ClientSize().height);
    CResultRenderer(art, text).Render(frame.View(), view, nullptr);
    return capture::WritePng(frame, out) ? 0 : 1;
}
