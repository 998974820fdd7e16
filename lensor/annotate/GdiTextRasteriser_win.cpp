/*
 * Draws the text white on black into an offscreen DIB with the edit box's own font and wrapping,
 * then reads back each pixel's brightness as coverage.
 */
#include "GdiTextRasteriser.h"

#include <algorithm>

#include "uikit/DibImage.h"
#include "KoCommon/Win32Wide.h"

namespace annotate {

HFONT CreateTextToolFont(const std::u16string& face, int height) {
    // Grey anti-aliasing: coloured sub-pixel fringes would not read back as coverage.
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, FF_SWISS, AsWide(face));
}

CAlphaMask CGdiTextRasteriser::Rasterise(const std::u16string& text, const std::u16string& face, int fontHeight,
                                         int width, int height) const {
    CAlphaMask mask(width, height);
    // An empty mask or empty text returns the blank mask before any GDI object is created.
    if (mask.IsEmpty() || text.empty()) return mask;
    uikit::CDibImage dib;
    HFONT font = CreateTextToolFont(face, fontHeight);
    if (font && dib.Create(width, height)) {
        HGDIOBJ oldFont = SelectObject(dib.Dc(), font);
        SetTextColor(dib.Dc(), RGB(255, 255, 255));
        SetBkMode(dib.Dc(), TRANSPARENT);
        RECT box{0, 0, width, height};
        // DT_EDITCONTROL with DT_WORDBREAK breaks lines within width as the edit control does. -1
        // marks the string as null-terminated.
        DrawTextW(dib.Dc(), AsWide(text), -1, &box, DT_EDITCONTROL | DT_NOPREFIX | DT_WORDBREAK);
        // Pending GDI drawing must reach the DIB's bits before they are read.
        GdiFlush();
        const uikit::PixelView pixels = dib.View();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = pixels.At(x, y);
                // The brightest channel is taken as coverage.
                mask.At(x, y) = static_cast<std::uint8_t>(std::max({p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF}));
            }
        // The old font goes back into the DC before the font is deleted.
        SelectObject(dib.Dc(), oldFont);
    }
    if (font) DeleteObject(font);
    return mask;
}

}  // namespace annotate
