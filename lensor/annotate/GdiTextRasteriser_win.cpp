#include "GdiTextRasteriser.h"

#include <windows.h>

#include <algorithm>

namespace annotate {

namespace {

static_assert(sizeof(wchar_t) == 2, "UTF-16 text is handed to GDI as it is");
const wchar_t* Wide(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }

}  // namespace

CAlphaMask CGdiTextRasteriser::Rasterise(const std::u16string& text, const std::u16string& face, int fontHeight,
                                         int width, int height) const {
    CAlphaMask mask(width, height);
    if (mask.IsEmpty() || text.empty()) return mask;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP dib = dc ? CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    // Grey anti-aliasing: coloured sub-pixel fringes would not read back as coverage.
    HFONT font = CreateFontW(fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, FF_SWISS, Wide(face));
    if (dib && font) {
        HGDIOBJ oldBitmap = SelectObject(dc, dib);
        HGDIOBJ oldFont = SelectObject(dc, font);
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkMode(dc, TRANSPARENT);
        RECT box{0, 0, width, height};
        DrawTextW(dc, Wide(text), -1, &box, DT_EDITCONTROL | DT_NOPREFIX | DT_WORDBREAK);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
                mask.At(x, y) = static_cast<std::uint8_t>(std::max({p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF}));
            }
        SelectObject(dc, oldFont);
        SelectObject(dc, oldBitmap);
    }
    if (font) DeleteObject(font);
    if (dib) DeleteObject(dib);
    if (dc) DeleteDC(dc);
    return mask;
}

}  // namespace annotate
