#pragma once
// Where a captured picture goes when it leaves the overlay (Windows only).

#include <windows.h>

#include <string>

#include "uikit/Pixels.h"

namespace capture {

// Puts the opaque image on the clipboard as CF_BITMAP, owned by owner.
bool CopyToClipboard(const uikit::PixelImage& image, HWND owner);

// Writes the opaque image as a PNG file. The file is written beside the
// target under a temporary name and then renamed over it, so a failed write
// never leaves a broken picture in place of an existing one.
bool WritePng(const uikit::PixelImage& image, const std::u16string& path);

}  // namespace capture
