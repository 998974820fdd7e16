#pragma once
// The Win32 side of the result windows' text: GDI fonts (weight 400, GB2312
// character set) measured with GDI for the fitting, and drawn with GDI+
// into the kit's premultiplied pixels.

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "OcrTextBlock.h"
#include "ResultRenderer.h"

namespace Gdiplus {
class Font;
}  // namespace Gdiplus

namespace recognize {

// Fonts by face and height, made on first use and kept; one per thread.
class CFontCache {
public:
    CFontCache() = default;
    ~CFontCache();
    CFontCache(const CFontCache&) = delete;
    CFontCache& operator=(const CFontCache&) = delete;
    HFONT Get(const std::u16string& face, int height);

private:
    std::map<std::pair<std::u16string, int>, HFONT> m_fonts;
};

// The fitting's measurer: GetTextExtentPoint32 on a memory DC of its own,
// so that a worker thread can use one.
class CGdiTextMeasurer : public ITextMeasurer {
public:
    CGdiTextMeasurer();
    ~CGdiTextMeasurer() override;
    int LineWidth(const std::u16string& text, const std::u16string& face, int fontHeight) override;

private:
    HDC m_hDc = nullptr;
    CFontCache m_fonts;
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
    // The GDI+ font of a GDI font, made on first use and kept: making one
    // costs as much as drawing a line.
    Gdiplus::Font* GdipFont(HFONT font);

    HFONT m_statusFont;
    CFontCache m_fonts;
    std::map<HFONT, std::unique_ptr<Gdiplus::Font>> m_gdipFonts;
};

}  // namespace recognize
