/*
 * Paints the whole window into a pixel view in a fixed order, each later item over the earlier
 * ones: background, caption icon and text, both caption buttons, percentage, status line, then
 * track and fill. The glyphs, the caption icon and the percent font are loaded once in the
 * constructor and reused by every Paint. The layout is held by reference, so it must outlive the
 * painter.
 */
#include "KeyflashPainter.h"

#include "uikit/FontSet.h"
#include "uikit/Gdip.h"
#include "uikit/UiScale.h"

using namespace uikit;

namespace {

constexpr int kCaptionIcon = 600;
constexpr int kCaptionFont = 2;
constexpr int kPercentHeight = 60;
constexpr ColorRef kBackground = Rgb(30, 30, 32);
constexpr ColorRef kText = Rgb(255, 255, 255);
// Used for the status line when statusOk is false.
constexpr ColorRef kFailure = Rgb(200, 79, 77);
constexpr ColorRef kCloseHover = Rgb(230, 29, 55);
constexpr ColorRef kMinimiseHover = Rgb(102, 102, 102);
constexpr ColorRef kTrack = Rgb(73, 73, 73);
constexpr ColorRef kFill = Rgb(0, 153, 255);

// Resource ids below 600 load at their own size; the rest are scaled to a layout.glyph square.
PixelImage Glyph(const KeyflashLayout& layout, KeyflashLayout::Button button)
{
    const int resource = layout.GlyphResource(button);
    return resource < 600 ? Gdip::LoadPng(resource) : Gdip::LoadPng(resource, layout.glyph, layout.glyph);
}

}  // namespace

CKeyflashPainter::CKeyflashPainter(const KeyflashLayout& layout)
    : m_layout(layout),
      m_captionIcon(Gdip::LoadPng(kCaptionIcon, layout.captionIcon.Width(), layout.captionIcon.Height())),
      m_closeGlyph(Glyph(layout, KeyflashLayout::CloseButton)),
      m_minimiseGlyph(Glyph(layout, KeyflashLayout::MinimiseButton)),
      m_hPercentFont(CreateScaledFont(u"微软雅黑", kPercentHeight, UiScale::Current()).font)
{
}

CKeyflashPainter::~CKeyflashPainter()
{
    if (m_hPercentFont)
        ::DeleteObject(m_hPercentFont);
}

// A hovered button gets an opaque hover fill first, then its glyph centred; e.g. a 46-wide rect
// and a 10-wide glyph put the glyph 18 pixels in.
void CKeyflashPainter::PaintButton(const PixelView& view, KeyflashLayout::Button button, bool hover) const
{
    const bool close = button == KeyflashLayout::CloseButton;
    const UiRect& rect = close ? m_layout.closeButton : m_layout.minimiseButton;
    if (hover)
        FillRect(view, rect, Premultiplied(close ? kCloseHover : kMinimiseHover, 255));
    const PixelImage& glyph = close ? m_closeGlyph : m_minimiseGlyph;
    const int left = rect.left + (rect.Width() - glyph.Width()) / 2;
    const int top = rect.top + (rect.Height() - glyph.Height()) / 2;
    BlendStretched(view, UiRect{left, top, left + glyph.Width(), top + glyph.Height()}, glyph);
}

void CKeyflashPainter::Paint(const PixelView& view, const std::u16string& caption, const UpdateDisplay::State& state,
                             KeyflashLayout::Button hover) const
{
    // An opaque fill of the whole view, so nothing from an earlier paint survives.
    FillRect(view, view.Bounds(), Premultiplied(kBackground, 255));
    BlendStretched(view, m_layout.captionIcon, m_captionIcon);
    Gdip::DrawText(view, caption, CFontSet::Font(kCaptionFont), kText, m_layout.captionText,
                   Gdip::TextLayout::LeftLine);
    PaintButton(view, KeyflashLayout::CloseButton, hover == KeyflashLayout::CloseButton);
    PaintButton(view, KeyflashLayout::MinimiseButton, hover == KeyflashLayout::MinimiseButton);
    // The percentage uses the painter's own scaled font, while caption and status share the font
    // set's font.
    Gdip::DrawText(view, state.percentText, m_hPercentFont, kText, m_layout.percent, Gdip::TextLayout::CentredLine);
    Gdip::DrawText(view, state.status, CFontSet::Font(kCaptionFont), state.statusOk ? kText : kFailure,
                   m_layout.status, Gdip::TextLayout::CentredLine);
    // Track first, then fill, so the fill covers the track's left part.
    FillRect(view, state.track, Premultiplied(kTrack, 255));
    FillRect(view, state.fill, Premultiplied(kFill, 255));
}
