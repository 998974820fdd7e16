/*
 * Draws block and status text with GDI+ onto the frame's premultiplied pixels, and measures block
 * lines for the fitting. CFontCache creates a GDI font per face and height on first request, plus
 * a GDI+ font from it, and keeps both until the cache is destroyed. The measurer and DrawBlockText
 * share PrepareForText and SetBlockFormat over a typographic base, so a centred line takes the
 * same width when drawn as when measured. DrawString wraps the target buffer in a GDI+ bitmap on
 * each call and clips to the damaged area.
 */
#include "ResultTextPainter.h"

#include <objidl.h>

#include <algorithm>
#include <cmath>

// GDI+ expects min and max from windows.h, which NOMINMAX hides.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include "KoCommon/Win32Wide.h"
#include "uikit/Gdip.h"

namespace recognize {

namespace {

Gdiplus::Color GdipColour(uikit::ColorRef c) {
    // Follows COLORREF order: red in the low byte, then green, then blue. Alpha is fixed at 255,
    // so text is always opaque.
    return Gdiplus::Color(255, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

Gdiplus::RectF GdipRect(const uikit::UiRect& r) {
    return Gdiplus::RectF(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.Width()),
                          static_cast<float>(r.Height()));
}

// Both the measurer and the painter lay text out with this hint: it
// changes the glyphs' advances.
void PrepareForText(Gdiplus::Graphics& graphics) {
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
}

// A block's string format. No blank margin at the ends (typographic): the
// text uses the width the fitting measured.
void SetBlockFormat(Gdiplus::StringFormat& format, BlockTextLayout layout) {
    switch (layout) {
        case BlockTextLayout::SingleLine:
            // Left-aligned and never wrapped. This ellipsis trimming is backed up by the measured
            // EllipsizedLine cut in DrawString.
            format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);
            format.SetAlignment(Gdiplus::StringAlignmentNear);
            format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
            format.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
            break;
        case BlockTextLayout::CentredLine:
            // NoClip lets a centred line that is wider than its rectangle spill evenly past both
            // edges instead of being cut.
            format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap | Gdiplus::StringFormatFlagsNoClip);
            format.SetAlignment(Gdiplus::StringAlignmentCenter);
            format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
            format.SetTrimming(Gdiplus::StringTrimmingNone);
            break;
        case BlockTextLayout::WrappedCentred:
            // No format flags are set here, so the base format's flags stay and the text wraps.
            // Trimming by word ends the text at the last whole word that fits the rectangle.
            format.SetAlignment(Gdiplus::StringAlignmentCenter);
            format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
            format.SetTrimming(Gdiplus::StringTrimmingWord);
            break;
    }
    format.SetHotkeyPrefix(Gdiplus::HotkeyPrefixNone);
}

// The width of the text laid out on one line in the font and format.
int MeasureLine(Gdiplus::Graphics& graphics, const std::u16string& text, Gdiplus::Font& font,
                const Gdiplus::StringFormat& format) {
    Gdiplus::RectF bounds;
    // Measured from a point, with no layout rectangle, so the text never wraps.
    graphics.MeasureString(AsWide(text), static_cast<INT>(text.size()), &font, Gdiplus::PointF(0, 0), &format,
                           &bounds);
    // Rounded up, so a width of 57.2 counts as 58 and a line judged to fit is never a pixel short.
    return static_cast<int>(std::ceil(bounds.Width));
}

// Draws the text in the rectangle, cut to the clip; with ellipsis, a line
// too long for the rectangle is cut before "…" (measured here: the GDI+ of
// Wine ignores the format's trimming).
void DrawString(const uikit::PixelView& target, const uikit::UiRect& clip, const uikit::UiRect& rect,
                const std::u16string& text, Gdiplus::Font& font, uikit::ColorRef colour, Gdiplus::StringFormat& format,
                bool ellipsis) {
    if (target.IsEmpty() || text.empty() || clip.IsEmpty()) return;
    // The bitmap is built over the target's own buffer with a stride of four bytes per pixel, so
    // text lands directly in the frame in the kit's premultiplied layout.
    Gdiplus::Bitmap bitmap(target.width, target.height, target.width * 4, PixelFormat32bppPARGB,
                           reinterpret_cast<BYTE*>(target.pixels));
    Gdiplus::Graphics graphics(&bitmap);
    PrepareForText(graphics);
    // The clip, not rect, bounds the drawing, so a block whose rectangle crosses the damaged area
    // changes only pixels inside that area.
    graphics.SetClip(Gdiplus::Rect(clip.left, clip.top, clip.Width(), clip.Height()));
    // The measuring callback uses this same graphics object, font and format, so the cut point
    // agrees with the layout DrawString then draws.
    const std::u16string shown =
        !ellipsis ? text : EllipsizedLine(text, rect.Width(), [&](const std::u16string& line) {
            return MeasureLine(graphics, line, font, format);
        });
    Gdiplus::SolidBrush brush(GdipColour(colour));
    graphics.DrawString(AsWide(shown), static_cast<INT>(shown.size()), &font, GdipRect(rect), &format, &brush);
}

}  // namespace

CFontCache::CFontCache() = default;

CFontCache::~CFontCache() {
    // The GDI+ fonts are destroyed first, while the GDI fonts they were made from still exist.
    m_gdipFonts.clear();
    for (auto& entry : m_fonts)
        if (entry.second) ::DeleteObject(entry.second);
}

HFONT CFontCache::Get(const std::u16string& face, int height) {
    const auto key = std::make_pair(face, height);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end()) return found->second;
    // Height is clamped to at least 1, because CreateFontW treats 0 as a default size and negative
    // values as character height.
    HFONT font = ::CreateFontW(std::max(1, height), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH,
                               AsWide(face));
    m_fonts.emplace(key, font);
    return font;
}

Gdiplus::Font* CFontCache::Gdip(HFONT font) {
    if (!font || !uikit::Gdip::Startup()) return nullptr;
    // operator[] adds an empty slot on the first request for this font, and the slot is filled
    // once below.
    std::unique_ptr<Gdiplus::Font>& made = m_gdipFonts[font];
    if (!made) {
        HDC screen = ::GetDC(nullptr);
        made = std::make_unique<Gdiplus::Font>(screen, font);
        ::ReleaseDC(nullptr, screen);
    }
    return made.get();
}

CGdipTextMeasurer::CGdipTextMeasurer() {
    // If GDI+ does not start, the members stay null and every LineWidth call returns 0.
    if (!uikit::Gdip::Startup()) return;
    m_scratch = std::make_unique<Gdiplus::Bitmap>(1, 1, PixelFormat32bppPARGB);
    m_graphics = std::make_unique<Gdiplus::Graphics>(m_scratch.get());
    PrepareForText(*m_graphics);
    // The fitting serves the blocks drawn centred on one line.
    m_format = std::make_unique<Gdiplus::StringFormat>(Gdiplus::StringFormat::GenericTypographic());
    SetBlockFormat(*m_format, BlockTextLayout::CentredLine);
}

CGdipTextMeasurer::~CGdipTextMeasurer() = default;

int CGdipTextMeasurer::LineWidth(const std::u16string& text, const std::u16string& face, int fontHeight) {
    Gdiplus::Font* font = m_fonts.Gdip(m_fonts.Get(face, fontHeight));
    // Returns 0 when GDI+ never started, the font could not be made, or the text is empty.
    if (!m_graphics || !font || text.empty()) return 0;
    return MeasureLine(*m_graphics, text, *font, *m_format);
}

CResultTextPainter::CResultTextPainter(HFONT statusFont) : m_statusFont(statusFont) {}

CResultTextPainter::~CResultTextPainter() = default;

void CResultTextPainter::DrawBlockText(const uikit::PixelView& target, const uikit::UiRect& clip,
                                       const COcrTextBlock& block) {
    // A fresh format is built on each call from the same typographic base as the measurer's, so
    // centred blocks measure and draw alike.
    Gdiplus::StringFormat format(Gdiplus::StringFormat::GenericTypographic());
    SetBlockFormat(format, block.TextLayout());
    // With no GDI+ font nothing is drawn. Only SingleLine blocks get the measured ellipsis.
    if (Gdiplus::Font* gdipFont = m_fonts.Gdip(m_fonts.Get(block.m_strFontFace, block.m_nFontHeight)))
        DrawString(target, clip, block.Rect(), block.m_strText, *gdipFont, block.m_crText, format,
                   block.TextLayout() == BlockTextLayout::SingleLine);
}

void CResultTextPainter::DrawStatusText(const uikit::PixelView& target, const uikit::UiRect& clip,
                                        const uikit::UiRect& rect, const std::u16string& text, bool wrapped) {
    // Wrapped text uses the default format with all flags cleared, so GDI+ wraps it from the top.
    // A single line uses the typographic format, never wraps and is centred vertically. Status
    // text is never ellipsized.
    Gdiplus::StringFormat format(wrapped ? Gdiplus::StringFormat::GenericDefault()
                                         : Gdiplus::StringFormat::GenericTypographic());
    format.SetFormatFlags(wrapped ? 0 : Gdiplus::StringFormatFlagsNoWrap);
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    format.SetLineAlignment(wrapped ? Gdiplus::StringAlignmentNear : Gdiplus::StringAlignmentCenter);
    format.SetHotkeyPrefix(Gdiplus::HotkeyPrefixNone);
    if (Gdiplus::Font* gdipFont = m_fonts.Gdip(m_statusFont))
        DrawString(target, clip, rect, text, *gdipFont, colours::kStatusText, format, false);
}

int CResultTextPainter::StatusLineWidth(const std::u16string& text) const {
    return uikit::Gdip::MeasureLineWidth(text, m_statusFont);
}

int CResultTextPainter::StatusWrappedHeight(const std::u16string& text, int width) const {
    return uikit::Gdip::MeasureWrappedHeight(text, m_statusFont, width);
}

}  // namespace recognize
