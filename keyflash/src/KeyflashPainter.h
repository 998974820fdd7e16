#pragma once
// Draws Keyflash's whole window into one image: the caption with its icon,
// title and buttons, the large percentage, the status line and the bar.
// The window shows the image as its background; the end-to-end tests draw
// the expected window with the same painter and compare pixels.

#include <windows.h>

#include <string>

#include "KeyflashLayout.h"
#include "UpdateDisplay.h"
#include "uikit/Pixels.h"

class CKeyflashPainter {
public:
    explicit CKeyflashPainter(const KeyflashLayout& layout);
    ~CKeyflashPainter();
    CKeyflashPainter(const CKeyflashPainter&) = delete;
    CKeyflashPainter& operator=(const CKeyflashPainter&) = delete;

    // hover: the caption button under the mouse.
    void Paint(const uikit::PixelView& view, const std::u16string& caption, const UpdateDisplay::State& state,
               KeyflashLayout::Button hover) const;

private:
    void PaintButton(const uikit::PixelView& view, KeyflashLayout::Button button, bool hover) const;

    const KeyflashLayout& m_layout;
    uikit::PixelImage m_captionIcon;
    uikit::PixelImage m_closeGlyph, m_minimiseGlyph;
    HFONT m_hPercentFont;
};
