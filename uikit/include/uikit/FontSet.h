#pragma once
// The five shared fonts of one face (nominal heights base to base + 4,
// grown with the UI scale) and the white brush; they live for the process.

#include <windows.h>

#include <string>

namespace uikit {

struct ScaledFont {
    HFONT font = nullptr;
    int height = 0;  // the height it was made with, after growing
};

// A font of the face at the nominal height, grown for the scale until its
// "永" is the scaled width. The caller owns the font.
ScaledFont CreateScaledFont(const std::u16string& face, int nominalHeight, double scale);

class CFontSet {
public:
    static constexpr int kCount = 5;

    // Windows 2000/XP/2003 get "宋体" from 12 pixels, later ones "微软雅黑"
    // from 17. Made once; later calls keep the first set.
    static void Create(bool legacyWindows, double scale);

    // Before Create these give the set of a current Windows at the current scale.
    static HFONT Font(int index);
    static int Height(int index);
    static const std::u16string& Face();
    static HBRUSH WhiteBrush();

private:
    static CFontSet& Instance();
    ScaledFont m_fonts[kCount];
    std::u16string m_strFace;
    HBRUSH m_hWhiteBrush = nullptr;
};

}  // namespace uikit
