#pragma once
// Glyph coverage from GDI: the text is drawn white on black into a DIB
// section, as an edit control would wrap it, and the brightness is read back.
// Windows only.

#include "CShotTool_AddText.h"

namespace annotate {

class CGdiTextRasteriser : public ITextRasteriser {
public:
    CAlphaMask Rasterise(const std::u16string& text, const std::u16string& face, int fontHeight, int width,
                         int height) const override;
};

}  // namespace annotate
