/*
 * A text annotation anchored at the click. The platform's edit box is opened and sized from
 * EditBox, filled through SetText, and turned into a coloured picture by Commit, which DrawAt then
 * blends.
 */
#include "CShotTool_AddText.h"

#include "Colouring.h"

namespace annotate {

CShotTool_AddText::CShotTool_AddText(const Region& bounds, Point click, const PaletteEntry& colours, TextFont font,
                                     int margin, int minSize)
    : CShotTool_Basic(bounds), m_colours(colours), m_font(std::move(font)), m_nMargin(margin), m_nMinSize(minSize) {
    SetStart(click);
}

std::optional<Box> CShotTool_AddText::EditBox() const {
    // Room left to the right of and below the click, inside the margin. With bounds.right 800,
    // margin 10 and click x 700, the width is 90, so a minimum size of 100 means no box.
    const int width = m_bounds.right - m_nMargin - m_start.x;
    const int height = m_bounds.bottom - m_nMargin - m_start.y;
    if (width < m_nMinSize || height < m_nMinSize) return std::nullopt;
    return Box{m_start.x, m_start.y, width, height};
}

// The text may run on below the edit box down to the bounds' bottom edge.
Box CShotTool_AddText::TextBox() const {
    return {m_start.x, m_start.y, m_bounds.right - m_nMargin - m_start.x, m_bounds.bottom - m_start.y};
}

void CShotTool_AddText::Commit(const ITextRasteriser* glyphs) {
    // Closed before the checks, so even an empty or undrawable commit shuts the edit box.
    m_bOpen = false;
    const Box box = TextBox();
    if (m_strText.empty() || box.Empty() || !glyphs) return;
    const CAlphaMask coverage = glyphs->Rasterise(m_strText, m_font.face, m_font.height, box.width, box.height);
    // The coverage is shaded from the first colour to the second across its width.
    m_image = ColourAcross(coverage, m_colours.colour, m_colours.second);
}

void CShotTool_AddText::DrawAt(const PixelView& target, int dx, int dy) const {
    // The picture is blended whole at the click, moved by the offset. Nothing is drawn until
    // Commit has made it.
    if (!m_image.IsEmpty()) BlendPart(target, m_start.x - dx, m_start.y - dy, m_image, {0, 0, m_image.Width(), m_image.Height()});
}

}  // namespace annotate
