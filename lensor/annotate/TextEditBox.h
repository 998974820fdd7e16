#pragma once
// The text tool's edit box: a multi-line edit control (id 1024) that floats
// over the overlay while text is typed. Its background shows the overlay's
// frame under it, so the text seems typed straight onto the picture.
// Windows only.

#include <windows.h>

#include <string>

#include "CAnnotationList.h"
#include "uikit/DibImage.h"

namespace annotate {

class CTextEditBox : public ITextEditHost {
public:
    static constexpr int kControlId = 1024;

    // parent: the overlay; frame: the image it shows, under the box.
    CTextEditBox(HWND parent, const uikit::CDibImage& frame);
    ~CTextEditBox() override;
    CTextEditBox(const CTextEditBox&) = delete;
    CTextEditBox& operator=(const CTextEditBox&) = delete;

    void OpenEditBox(const CShotTool_AddText& text, const Box& box) override;
    std::u16string CloseEditBox() override;

    HWND Handle() const { return m_hEdit; }
    // WM_CTLCOLOREDIT: the text colour, a transparent background and the
    // brush of the frame under the box.
    HBRUSH Colour(HDC dc);
    // The frame was drawn again: the background is taken anew.
    void FrameChanged();
    // Paints the whole box again, so that text drawn over a transparent
    // background leaves no traces.
    void Refresh() const;

private:
    void Release();
    std::u16string Text() const;

    HWND m_hParent;
    const uikit::CDibImage& m_frame;
    HWND m_hEdit = nullptr;
    HFONT m_hFont = nullptr;
    HBRUSH m_hBrush = nullptr;
    COLORREF m_colour = 0;
};

}  // namespace annotate
