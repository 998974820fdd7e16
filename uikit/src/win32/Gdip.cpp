/*
 * Draws PNG resources and text with GDI+ straight into premultiplied pixel buffers, and measures
 * text. GDI+ is started once per process by Startup. Every entry point either calls Startup or
 * returns early when it fails. Text drawing and measuring share one set of string-format rules for
 * the single-line and wrapped layouts.
 */
#include "uikit/Gdip.h"

#include <objidl.h>
#include <shlwapi.h>

#include <algorithm>
#include <cmath>
#include <memory>

// GDI+ expects min and max from windows.h, which NOMINMAX hides.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include "KoCommon/Win32Wide.h"

namespace uikit::Gdip {

namespace {

// A GDI+ bitmap that draws straight into premultiplied pixels.
class PixelCanvas {
public:
    // The bitmap draws in place on the view's pixels, with a stride of width × 4, so the canvas
    // must not outlive the view.
    explicit PixelCanvas(const PixelView& view)
        : m_bitmap(view.width, view.height, view.width * 4, PixelFormat32bppPARGB,
                   reinterpret_cast<BYTE*>(view.pixels)),
          m_graphics(&m_bitmap) {
        m_graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
        m_graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        m_graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHighQuality);
        m_graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    }
    Gdiplus::Graphics& Graphics() { return m_graphics; }

private:
    // Declared before the Graphics so it is built first, since the Graphics is created on it.
    Gdiplus::Bitmap m_bitmap;
    Gdiplus::Graphics m_graphics;
};

std::unique_ptr<Gdiplus::Font> FontOf(HFONT font) {
    // GDI+ needs a DC to read the HFONT; the screen DC is released as soon as the font exists.
    HDC screen = ::GetDC(nullptr);
    auto result = std::make_unique<Gdiplus::Font>(screen, font);
    ::ReleaseDC(nullptr, screen);
    return result;
}

void Configure(Gdiplus::StringFormat& format, TextLayout layout) {
    // Single-line layouts do not wrap and are centred vertically; wrapped text starts at the top.
    const bool oneLine = layout != TextLayout::Wrapped;
    format.SetFormatFlags(oneLine ? Gdiplus::StringFormatFlagsNoWrap : 0);
    format.SetAlignment(layout == TextLayout::CentredLine ? Gdiplus::StringAlignmentCenter
                                                           : Gdiplus::StringAlignmentNear);
    format.SetLineAlignment(oneLine ? Gdiplus::StringAlignmentCenter : Gdiplus::StringAlignmentNear);
    format.SetHotkeyPrefix(Gdiplus::HotkeyPrefixNone);
    // No trimming, so a line too long for its box is clipped rather than shortened.
    if (oneLine) format.SetTrimming(Gdiplus::StringTrimmingNone);
}

Gdiplus::RectF Measure(const std::u16string& text, HFONT font, float width, TextLayout layout) {
    // A 1 × 1 scratch surface with the same text hint as drawing, so measured sizes match drawn
    // ones.
    Gdiplus::Bitmap scratch(1, 1, PixelFormat32bppPARGB);
    Gdiplus::Graphics graphics(&scratch);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    Gdiplus::StringFormat format;
    Configure(format, layout);
    const auto gdipFont = FontOf(font);
    Gdiplus::RectF bounds;
    // The box is 100000 high so height never limits the measured layout.
    graphics.MeasureString(AsWide(text), static_cast<INT>(text.size()), gdipFont.get(), Gdiplus::RectF(0, 0, width, 100000.0f),
                           &format, &bounds);
    return bounds;
}

}  // namespace

bool Startup() {
    // Runs once; the result is cached, so a failed start is not retried, and the token is never
    // shut down.
    static const bool started = [] {
        ULONG_PTR token = 0;
        Gdiplus::GdiplusStartupInput input;
        return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }();
    return started;
}

// Loads a resource of type "PNG" from the executable and draws it scaled to width × height. A
// width or height of 0 or less means the image's own size. Any failure gives an empty image.
PixelImage LoadPng(int resourceId, int width, int height) {
    Startup();
    HMODULE module = ::GetModuleHandleW(nullptr);
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(resourceId), L"PNG");
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data) return PixelImage();
    IStream* stream = ::SHCreateMemStream(static_cast<const BYTE*>(data), ::SizeofResource(module, found));
    if (!stream) return PixelImage();
    PixelImage image;
    {
        Gdiplus::Bitmap source(stream);
        if (source.GetLastStatus() == Gdiplus::Ok) {
            if (width <= 0 || height <= 0) {
                width = static_cast<int>(source.GetWidth());
                height = static_cast<int>(source.GetHeight());
            }
            image = PixelImage(width, height);
            if (!image.IsEmpty()) {
                PixelCanvas canvas(image.View());
                canvas.Graphics().DrawImage(&source, Gdiplus::Rect(0, 0, width, height));
            }
        }
    }
    stream->Release();
    return image;
}

PixelImage LoadPng(int resourceId) { return LoadPng(resourceId, 0, 0); }

PixelImage PngOnDisc(int resourceId, int size, ColorRef discColour) {
    PixelImage icon = MakeDisc(size, 0.25, discColour);
    // The PNG is scaled to a size × size square and blended over a disc of the same size.
    BlendStretched(icon.View(), icon.View().Bounds(), LoadPng(resourceId, size, size));
    return icon;
}

void DrawText(const PixelView& dst, const std::u16string& text, HFONT font, ColorRef colour, const UiRect& rect,
              TextLayout layout) {
    if (dst.IsEmpty() || text.empty() || !Startup()) return;
    PixelCanvas canvas(dst);
    // A left-aligned line starts at the rectangle's edge and may use its
    // whole width: no blank margin of a sixth of the font's size at its ends.
    Gdiplus::StringFormat format(layout == TextLayout::LeftLine ? Gdiplus::StringFormat::GenericTypographic()
                                                                : Gdiplus::StringFormat::GenericDefault());
    Configure(format, layout);
    const auto gdipFont = FontOf(font);
    // The low byte is red, then green, then blue; text is always opaque.
    Gdiplus::SolidBrush brush(Gdiplus::Color(255, colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    const Gdiplus::RectF box(static_cast<float>(rect.left), static_cast<float>(rect.top),
                             static_cast<float>(rect.Width()), static_cast<float>(rect.Height()));
    canvas.Graphics().DrawString(AsWide(text), static_cast<INT>(text.size()), gdipFont.get(), box, &format, &brush);
}

int MeasureLineWidth(const std::u16string& text, HFONT font) {
    if (text.empty() || !Startup()) return 0;
    // The box is wide enough that the line never wraps; the width is rounded up, so 57.2 gives 58.
    return static_cast<int>(std::ceil(Measure(text, font, 100000.0f, TextLayout::LeftLine).Width));
}

int MeasureWrappedHeight(const std::u16string& text, HFONT font, int width) {
    if (text.empty() || !Startup()) return 0;
    // The height the text needs when wrapped at the given width, rounded up.
    return static_cast<int>(std::ceil(Measure(text, font, static_cast<float>(width), TextLayout::Wrapped).Height));
}

}  // namespace uikit::Gdip
