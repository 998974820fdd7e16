#pragma once
// The off-screen image a window draws into: a top-down 32-bit DIB section
// with premultiplied alpha, selected into its own memory DC. It becomes the
// window's background brush, or is pushed to a layered window.

#include <windows.h>

#include "uikit/Pixels.h"

namespace uikit {

class CDibImage {
public:
    CDibImage() = default;
    ~CDibImage() { Release(); }
    CDibImage(const CDibImage&) = delete;
    CDibImage& operator=(const CDibImage&) = delete;

    // A fully transparent image; false when the system refuses it.
    bool Create(int width, int height);
    void Release();
    bool IsEmpty() const { return m_hBitmap == nullptr; }

    PixelView View() const { return m_view; }
    HDC Dc() const { return m_hDc; }
    HBITMAP Bitmap() const { return m_hBitmap; }

    // Shows the image as the layered window's content at the position
    // (screen coordinates), with per-pixel alpha.
    bool PushToLayeredWindow(HWND hwnd, int x, int y) const;
    // A pattern brush of the image (the caller owns it).
    HBRUSH MakePatternBrush() const;
    // Answers WM_PAINT: copies the part to be painted (client coordinates
    // equal the image's).
    void PaintWindow(HWND hwnd) const;

private:
    HDC m_hDc = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOldBitmap = nullptr;
    PixelView m_view;
};

}  // namespace uikit
