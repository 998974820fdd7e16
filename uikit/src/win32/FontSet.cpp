/*
 * Owns a process-wide set of scaled fonts with one face and a white brush. The fonts are made
 * once, either by SetUpDisplay or lazily by the first accessor.
 */
#include "uikit/FontSet.h"

#include <algorithm>

#include "uikit/UiScale.h"
#include "KoCommon/Win32Wide.h"

namespace uikit {

namespace {

// GDI's charset number for GB2312.
constexpr BYTE kGb2312 = 134;
constexpr BYTE kVariablePitchSwiss = 32;

HFONT MakeFont(const std::u16string& face, int height) {
    return ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, kGb2312, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, kVariablePitchSwiss, AsWide(face));
}

// Measures the width of one CJK ideograph in the font on the screen DC, and gives 0 for a null
// font.
int GlyphWidth(HFONT font) {
    if (!font) return 0;
    HDC screen = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(screen, font);
    SIZE size{};
    ::GetTextExtentPoint32W(screen, L"\u6C38", 1, &size);  // 永
    ::SelectObject(screen, old);
    ::ReleaseDC(nullptr, screen);
    return size.cx;
}

}  // namespace

ScaledFont CreateScaledFont(const std::u16string& face, int nominalHeight, double scale) {
    // Each trial height builds a font, measures it and deletes it, so no trial font outlives the
    // search; only the chosen height gets a kept font.
    const int height = UiScale::GrowFontHeight(nominalHeight, scale, [&face](int h) {
        HFONT font = MakeFont(face, h);
        const int width = GlyphWidth(font);
        if (font) ::DeleteObject(font);
        return width;
    });
    return ScaledFont{MakeFont(face, height), height};
}

CFontSet& CFontSet::Instance() {
    static CFontSet set;
    return set;
}

void CFontSet::Create(bool legacyWindows, double scale) {
    CFontSet& set = Instance();
    // The brush marks the set as made, so later calls are ignored even with another scale or face
    // choice.
    if (set.m_hWhiteBrush) return;
    set.m_strFace = legacyWindows ? u"\u5B8B\u4F53" : u"\u5FAE\u8F6F\u96C5\u9ED1";  // 宋体 / 微软雅黑
    const int base = legacyWindows ? 12 : 17;
    // Font i has nominal height base + i: with base 17, index 0 is 17 and index 2 is 19, each then
    // scaled.
    for (int i = 0; i < kCount; ++i) set.m_fonts[i] = CreateScaledFont(set.m_strFace, base + i, scale);
    set.m_hWhiteBrush = ::CreateSolidBrush(RGB(255, 255, 255));
}

// Out-of-range indexes clamp to the first or last font.
HFONT CFontSet::Font(int index) {
    Create(false, UiScale::Current());
    return Instance().m_fonts[std::clamp(index, 0, kCount - 1)].font;
}

int CFontSet::Height(int index) {
    Create(false, UiScale::Current());
    return Instance().m_fonts[std::clamp(index, 0, kCount - 1)].height;
}

const std::u16string& CFontSet::Face() {
    Create(false, UiScale::Current());
    return Instance().m_strFace;
}

HBRUSH CFontSet::WhiteBrush() {
    Create(false, UiScale::Current());
    return Instance().m_hWhiteBrush;
}

}  // namespace uikit
