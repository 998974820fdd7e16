/*
 * Hands finished images to Windows. CopyToClipboard turns the pixels into a device-compatible
 * bitmap and gives it to the clipboard. WritePng encodes them with GDI+ into a temporary file that
 * is then moved into place. Both read the buffer directly as 32-bit top-down rows, and both return
 * false at once on an empty image.
 */
#include "ImageExport.h"

#include <objidl.h>

#include <algorithm>
#include <vector>

// GDI+ expects min and max from windows.h, which NOMINMAX hides.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include "KoCommon/Win32Wide.h"

namespace capture {

namespace {

BITMAPINFO TopDown(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows top-down, so the buffer's first row is the picture's top.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

bool PngEncoder(CLSID& clsid) {
    UINT count = 0, size = 0;
    // size is in bytes because the codec records are followed by the strings they point to, so the
    // buffer is sized by size rather than by count.
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
    std::vector<BYTE> buffer(size);
    auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < count; ++i) {
        if (std::wstring(codecs[i].MimeType) == L"image/png") {
            clsid = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

// Neither Windows call below writes through the pointer.
void* Bits(const uikit::PixelImage& image) { return const_cast<uikit::PixelImage&>(image).View().pixels; }

}  // namespace

bool CopyToClipboard(const uikit::PixelImage& image, HWND owner) {
    if (image.IsEmpty()) return false;
    HDC screen = ::GetDC(nullptr);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, image.Width(), image.Height());
    const BITMAPINFO info = TopDown(image.Width(), image.Height());
    // SetDIBits returns the number of rows it copied, so anything short of the full height counts
    // as failure.
    const bool filled = bitmap && ::SetDIBits(screen, bitmap, 0, image.Height(), Bits(image), &info,
                                              DIB_RGB_COLORS) == image.Height();
    ::ReleaseDC(nullptr, screen);
    bool done = false;
    if (filled && ::OpenClipboard(owner)) {
        ::EmptyClipboard();
        // EmptyClipboard makes the window that opened the clipboard its owner before the bitmap is
        // handed over.
        done = ::SetClipboardData(CF_BITMAP, bitmap) != nullptr;
        ::CloseClipboard();
    }
    if (!done && bitmap) ::DeleteObject(bitmap);  // the clipboard owns it once set
    return done;
}

bool WritePng(const uikit::PixelImage& image, const std::u16string& path) {
    CLSID png;
    if (image.IsEmpty() || !PngEncoder(png)) return false;
    const std::u16string temporary = path + u".saving";
    // The Bitmap wraps the image's own buffer, at a stride of four bytes per pixel; the 32bppRGB
    // format ignores the alpha byte.
    Gdiplus::Bitmap bitmap(image.Width(), image.Height(), image.Width() * 4, PixelFormat32bppRGB,
                           static_cast<BYTE*>(Bits(image)));
    if (bitmap.Save(AsWide(temporary), &png, nullptr) != Gdiplus::Ok) {
        ::DeleteFileW(AsWide(temporary));
        return false;
    }
    if (!::MoveFileExW(AsWide(temporary), AsWide(path), MOVEFILE_REPLACE_EXISTING)) {
        ::DeleteFileW(AsWide(temporary));
        return false;
    }
    return true;
}

}  // namespace capture
