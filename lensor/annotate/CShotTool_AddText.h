#pragma once
// Text placed with a click: typed into an edit box that floats over the
// overlay (the platform's part), then drawn as a picture shaded from the
// colour on the left to the second colour on the right.

#include <memory>
#include <optional>
#include <string>

#include "AlphaMask.h"
#include "CShotTool_Basic.h"
#include "Palette.h"

namespace annotate {

using capture::Box;

// Glyphs need the platform's fonts: this draws text white on black and
// hands back the brightness as coverage.
class ITextRasteriser {
public:
    virtual ~ITextRasteriser() = default;
    // The text wrapped at word breaks into a box of the size, with the font.
    virtual CAlphaMask Rasterise(const std::u16string& text, const std::u16string& face, int fontHeight, int width,
                                 int height) const = 0;
};

struct TextFont {
    std::u16string face;
    int height = 0;
};

class CShotTool_AddText : public CShotTool_Basic {
public:
    // margin and minimum size in pixels: no edit box is made when there is
    // less than the minimum size between the click and the bounds' right or
    // bottom edge less the margin.
    CShotTool_AddText(const Region& bounds, Point click, const PaletteEntry& colours, TextFont font, int margin,
                      int minSize);

    // Where the edit box goes, or none when there is no room for it.
    std::optional<Box> EditBox() const;
    bool IsOpen() const { return m_bOpen; }
    const TextFont& Font() const { return m_font; }
    const PaletteEntry& Colours() const { return m_colours; }
    const std::u16string& Text() const { return m_strText; }

    // Opens the edit box when there is room.
    void Open() { m_bOpen = EditBox().has_value(); }
    // What the edit box holds now.
    void SetText(const std::u16string& text) { m_strText = text; }
    // Closes the edit box and, when there is text, draws it (without a
    // rasteriser nothing is drawn, but the text is kept).
    void Commit(const ITextRasteriser* glyphs);

    void SetWidth(double) override {}
    void SetStyle(int) override {}
    bool IsEmpty() const override { return m_strText.empty() && !m_bOpen; }
    Point GetEndPoint() const override { return m_start; }
    bool DragTo(Point) override { return false; }
    bool HasMoved() const override { return false; }
    void DrawAt(const PixelView& target, int dx, int dy) const override;
    void Render(bool) override {}

private:
    Box TextBox() const;

    PaletteEntry m_colours;
    TextFont m_font;
    int m_nMargin;
    int m_nMinSize;
    bool m_bOpen = false;
    std::u16string m_strText;
    PixelImage m_image;
};

}  // namespace annotate
