/*
 * Wraps a 32-bit top-down DIB section selected into its own memory DC, so the same pixels can be
 * written through a PixelView and used by GDI. The image can be pushed to a layered window, turned
 * into a pattern brush, or copied to a window on WM_PAINT.
 */
#include "uikit/DibImage.h"

namespace uikit {

bool CDibImage::Create(int width, int height) {
    // Any earlier bitmap goes first, so a failed call leaves the object empty.
    Release();
    if (width <= 0 || height <= 0) return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes row 0 the top row, matching PixelView's order.
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!m_hBitmap || !bits) {
        Release();
        return false;
    }
    m_hDc = ::CreateCompatibleDC(nullptr);
    // The previous bitmap is kept so Release can put it back before deleting the DC.
    m_hOldBitmap = ::SelectObject(m_hDc, m_hBitmap);
    m_view = PixelView{static_cast<std::uint32_t*>(bits), width, height};
    // Starts fully transparent black.
    FillRect(m_view, m_view.Bounds(), 0u);
    return true;
}

void CDibImage::Release() {
    if (m_hDc) {
        ::SelectObject(m_hDc, m_hOldBitmap);
        ::DeleteDC(m_hDc);
    }
    if (m_hBitmap) ::DeleteObject(m_hBitmap);
    m_hDc = nullptr;
    m_hBitmap = nullptr;
    m_hOldBitmap = nullptr;
    m_view = PixelView{};
}

bool CDibImage::PushToLayeredWindow(HWND hwnd, int x, int y) const {
    if (IsEmpty()) return false;
    const LONG_PTR exStyle = ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    // UpdateLayeredWindow only works on a layered window, so the style is added if missing.
    if (!(exStyle & WS_EX_LAYERED)) ::SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    POINT at{x, y};
    SIZE size{m_view.width, m_view.height};
    POINT source{0, 0};
    // With AC_SRC_ALPHA the pixels must hold premultiplied alpha.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return ::UpdateLayeredWindow(hwnd, nullptr, &at, &size, m_hDc, &source, 0, &blend, ULW_ALPHA) != FALSE;
}

HBRUSH CDibImage::MakePatternBrush() const {
    // The caller owns the brush returned; an empty image gives null.
    return IsEmpty() ? nullptr : ::CreatePatternBrush(m_hBitmap);
}

void CDibImage::PaintWindow(HWND hwnd) const {
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint are paired even when empty, so the invalid region is still
    // validated.
    HDC dc = ::BeginPaint(hwnd, &ps);
    if (!IsEmpty()) {
        const RECT& r = ps.rcPaint;
        ::BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, m_hDc, r.left, r.top, SRCCOPY);
    }
    ::EndPaint(hwnd, &ps);
}

}  // namespace uikit
