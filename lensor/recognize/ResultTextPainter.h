#pragma once
// The Win32 side of the result windows' text: GDI fonts (weight 400, GB2312
// character set) measured for the fitting and drawn with GDI+ into the
// kit's premultiplied pixels.

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "OcrTextBlock.h"
#include "ResultRenderer.h"

namespace Gdiplus {
class Bitmap;
class Font;
class Graphics;
class StringFormat;
}  // namespace Gdiplus

namespace recognize {

// Fonts by face and height (GDI, weight 400, GB2312 character set) and
// their GDI+ twins, through which block text is both measured and drawn;
// made on first use and kept. One per thread.
class CFontCache {
public:
    CFontCache();
    ~CFontCache();
    CFontCache(const CFontCache&) = delete;
    CFontCache& operator=(const CFontCache&) = delete;
    HFONT Get(const std::u16string& face, int height);
    // The GDI+ font of a GDI font: making one costs as much as drawing a line.
    Gdiplus::Font* Gdip(HFONT font);

private:
    std::map<std::pair<std::u16string, int>, HFONT> m_fonts;
    std::map<HFONT, std::unique_ptr<Gdiplus::Font>> m_gdipFonts;
};

// The fitting's measurer: a line measured exactly as CResultTextPainter
// draws a centred one (GDI+, the same fonts, string format and rendering
// hint), so that a text judged to fit is drawn whole. Its own fonts and
// scratch surface, so that a worker thread can use one.
class CGdipTextMeasurer : public ITextMeasurer {
public:
    CGdipTextMeasurer();
    ~CGdipTextMeasurer() override;
    int LineWidth(const std::u16string& text, const std::u16string& face, int fontHeight) override;

private:
    CFontCache m_fonts;
    std::unique_ptr<Gdiplus::Bitmap> m_scratch;
    std::unique_ptr<Gdiplus::Graphics> m_graphics;
    std::unique_ptr<Gdiplus::StringFormat> m_format;
};

class CResultTextPainter : public IResultTextPainter {
public:
    // statusFont: the font of the status text (the window's, not owned).
    explicit CResultTextPainter(HFONT statusFont);
    ~CResultTextPainter() override;

    void DrawBlockText(const uikit::PixelView& target, const uikit::UiRect& clip, const COcrTextBlock& block) override;
    void DrawStatusText(const uikit::PixelView& target, const uikit::UiRect& clip, const uikit::UiRect& rect,
                        const std::u16string& text, bool wrapped) override;

    // The status text's width on one line, and its height wrapped to a width.
    int StatusLineWidth(const std::u16string& text) const;
    int StatusWrappedHeight(const std::u16string& text, int width) const;

private:
    HFONT m_statusFont;
    CFontCache m_fonts;
};

}  // namespace recognize
