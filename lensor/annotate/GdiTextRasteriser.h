#pragma once
// Glyph coverage from GDI: the text is drawn white on black into a DIB
// section, as an edit control would wrap it, and the brightness is read back.
// Windows only.

#include <windows.h>

#include "CShotTool_AddText.h"

namespace annotate {

// The text tool's font: the edit box types with it and the glyphs are drawn
// with it, so the committed text looks as it was typed. The caller owns it.
HFONT CreateTextToolFont(const std::u16string& face, int height);

class CGdiTextRasteriser : public ITextRasteriser {
public:
    CAlphaMask Rasterise(const std::u16string& text, const std::u16string& face, int fontHeight, int width,
                         int height) const override;
};

}  // namespace annotate
