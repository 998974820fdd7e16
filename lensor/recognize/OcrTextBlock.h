#pragma once
// One recognised line (OCR window, Part 3.4) or graded exercise (quick-calc
// window, Part 3.5) drawn as text over the captured picture. Portable: the
// font fitting measures through ITextMeasurer and the two background plates
// are kit pixel images; only the text itself is drawn by the platform
// (IResultTextPainter, ResultRenderer.h).

#include <functional>
#include <string>

#include "uikit/Geometry.h"
#include "uikit/Pixels.h"

namespace recognize {

// Measures text on one line, in the face at the font height (weight 400,
// GB2312 character set), in pixels. The seam through which the fitting is
// tested natively.
class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;
    virtual int LineWidth(const std::u16string& text, const std::u16string& face, int fontHeight) = 0;
};

// How a block's text is laid in its rectangle.
enum class BlockTextLayout {
    SingleLine,     // one line, left-aligned, vertically centred, ellipsis at the end
    CentredLine,    // one line, centred both ways
    WrappedCentred, // word-wrapped, centred (vertical blocks, wrapping exercises)
};

}  // namespace recognize

class COcrTextBlock {
public:
    static constexpr int kStyleOcr = 1;
    static constexpr int kStyleQuickCalc = 2;
    static constexpr int kPlateRadius = 5;
    static constexpr int kPlateOpacity = 200;
    static constexpr double kOutlineWidth = 1.2;  // times the scale factor

    // Stores the text, rectangle (x, y, x + w, y + h) and style, builds the
    // plates, fits the font (see Part 3.4) and marks the block dirty. Each
    // value is first kept within +-2^24, and the heights tried start at
    // most at 1024 (a reply's box may be absurd). scale
    // is the display scale factor, used for the quick-calc outline.
    void SetText(const void* owner, const std::u16string& text, int x, int y, int w, int h, int style,
                 recognize::ITextMeasurer& measurer, double scale);
    // The same at the process-wide scale.
    void SetText(const void* owner, const std::u16string& text, int x, int y, int w, int h, int style,
                 recognize::ITextMeasurer& measurer);

    const uikit::UiRect& Rect() const { return m_rect; }
    bool Contains(uikit::UiPoint p) const { return m_rect.Contains(p); }
    // Strict overlap on both axes: touching along an edge is no overlap.
    bool Overlaps(const uikit::UiRect& band) const;
    // The plate to draw under the text now: the selected one when selected,
    // else the hot one when hovered, else none.
    const uikit::PixelImage* Plate() const;
    recognize::BlockTextLayout TextLayout() const;

    std::u16string m_strText;
    uikit::UiRect m_rect;
    const void* m_pOwner = nullptr;
    bool m_bSelected = false;
    bool m_bHot = false;
    bool m_bDirty = false;
    int m_nFontHeight = 17;
    int m_nMinFontHeight = 17;
    bool m_bHorizontal = true;
    std::u16string m_strFontFace = u"微软雅黑";
    uikit::ColorRef m_crSelected = uikit::Rgb(230, 29, 55);
    uikit::ColorRef m_crHot = uikit::Rgb(51, 51, 51);
    uikit::ColorRef m_crWrongFill = uikit::Rgb(230, 29, 55);
    uikit::ColorRef m_crWrongLine = uikit::Rgb(230, 29, 55);
    uikit::ColorRef m_crRightFill = uikit::Rgb(0, 153, 255);
    uikit::ColorRef m_crRightLine = uikit::Rgb(0, 153, 255);
    uikit::ColorRef m_crText = uikit::Rgb(255, 255, 255);
    bool m_bSingleLine = false;
    int m_nStyle = kStyleOcr;
    bool m_bRight = true;
    bool m_bWrap = false;
    // The part of the window the block can show in (its owner's client
    // area); the plates cover only the rectangle's part inside it, so that
    // a reply with huge boxes cannot make huge images.
    uikit::UiRect m_bounds{0, 0, 4096, 4096};
    uikit::UiRect m_plateRect;          // where the plates go: m_rect within m_bounds
    uikit::PixelImage m_hotPlate;       // the background while hovered
    uikit::PixelImage m_selectedPlate;  // the background while selected

    // Rebuilds both plates for the rectangle's size and the style.
    void BuildPlates(double scale);

    // The font height SetText arrives at (exposed for the tests).
    static int FitFontHeight(const std::u16string& text, int w, int h, int minHeight, bool singleLine,
                             const std::u16string& face, recognize::ITextMeasurer& measurer);
};

namespace recognize {

// A w x h outline of the thickness (anti-aliased inner edge) in the colour.
uikit::PixelImage MakeOutline(int w, int h, double thickness, uikit::ColorRef colour);
// The outline of shape (image coordinates, may reach outside) in a w x h image.
uikit::PixelImage MakeOutline(const uikit::UiRect& shape, int w, int h, double thickness, uikit::ColorRef colour);

// A single-line block's text as drawn in the width: the whole text when it
// fits, else its longest beginning that fits with "…" after it ("…" alone
// when nothing does). lineWidth measures one line in the block's font.
// Done here rather than left to the text layer, which may cut without the
// ellipsis.
std::u16string EllipsizedLine(const std::u16string& text, int width,
                              const std::function<int(const std::u16string&)>& lineWidth);

}  // namespace recognize
