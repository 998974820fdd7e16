/*
 * Manages the floating edit control. OpenEditBox creates the control and its font, and
 * CloseEditBox reads the text and then tears both down through Release, which the destructor also
 * calls. The background brush is cut lazily from the overlay's frame in Colour and dropped by
 * FrameChanged, so the next WM_CTLCOLOREDIT rebuilds it after a redraw or a reopen.
 */
#include "TextEditBox.h"

#include "GdiTextRasteriser.h"
#include "KoCommon/Win32Wide.h"

namespace annotate {

CTextEditBox::CTextEditBox(HWND parent, const uikit::CDibImage& frame) : m_hParent(parent), m_frame(frame) {}

CTextEditBox::~CTextEditBox() { Release(); }

void CTextEditBox::OpenEditBox(const CShotTool_AddText& text, const Box& box) {
    // Opening again first destroys any earlier control and font, so at most one box exists.
    Release();
    m_colour = text.Colours().colour;
    m_hFont = CreateTextToolFont(text.Font().face, text.Font().height);
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL |
                             ES_WANTRETURN | ES_NOHIDESEL;
    m_hEdit = ::CreateWindowExW(0, L"EDIT", L"", kStyle, box.x, box.y, box.width, box.height, m_hParent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kControlId)),
                                ::GetModuleHandleW(nullptr), nullptr);
    // If the control cannot be created, the font is kept until the next Release and Handle returns
    // null.
    if (!m_hEdit) return;
    ::SendMessageW(m_hEdit, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), FALSE);
    // No margins: the text stays where it will be drawn once committed.
    ::SendMessageW(m_hEdit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
    ::SetFocus(m_hEdit);
}

std::u16string CTextEditBox::CloseEditBox() {
    // The text is read before Release destroys the window.
    const std::u16string text = Text();
    // Focus is checked before the window is destroyed, because afterwards GetFocus can no longer
    // return it.
    const bool focused = m_hEdit && ::GetFocus() == m_hEdit;
    Release();
    // Keys must reach the overlay again (Esc, Enter).
    if (focused) ::SetFocus(m_hParent);
    return text;
}

void CTextEditBox::Release() {
    if (m_hEdit) ::DestroyWindow(m_hEdit);
    if (m_hFont) ::DeleteObject(m_hFont);
    m_hEdit = nullptr;
    m_hFont = nullptr;
    // The brush was cut for this box's position, so it is dropped together with the box.
    FrameChanged();
}

std::u16string CTextEditBox::Text() const {
    if (!m_hEdit) return {};
    // The extra character is room for the terminating null that GetWindowTextW writes. The resize
    // then trims the string to the count actually copied.
    std::u16string text(static_cast<std::size_t>(::GetWindowTextLengthW(m_hEdit)) + 1, u'\0');
    const int length = ::GetWindowTextW(m_hEdit, reinterpret_cast<wchar_t*>(&text[0]), static_cast<int>(text.size()));
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

HBRUSH CTextEditBox::Colour(HDC dc) {
    ::SetTextColor(dc, m_colour);
    ::SetBkMode(dc, TRANSPARENT);
    // The brush is built once per box, on the first WM_CTLCOLOREDIT, and only when a frame exists.
    if (!m_hBrush && m_hEdit && !m_frame.IsEmpty()) {
        // The frame's pixels under the client area, as a pattern that starts
        // at the client area's corner.
        RECT client;
        ::GetClientRect(m_hEdit, &client);
        // The client origin is mapped into the parent's coordinates, which are the frame's pixel
        // coordinates.
        POINT corner{0, 0};
        ::MapWindowPoints(m_hEdit, m_hParent, &corner, 1);
        HDC screen = ::GetDC(nullptr);
        // The bitmap is made compatible with the screen DC, because a fresh memory DC would give a
        // monochrome bitmap.
        HBITMAP pattern = ::CreateCompatibleBitmap(screen, client.right, client.bottom);
        ::ReleaseDC(nullptr, screen);
        HDC copy = ::CreateCompatibleDC(nullptr);
        HGDIOBJ old = ::SelectObject(copy, pattern);
        ::BitBlt(copy, 0, 0, client.right, client.bottom, m_frame.Dc(), corner.x, corner.y, SRCCOPY);
        ::SelectObject(copy, old);
        ::DeleteDC(copy);
        m_hBrush = ::CreatePatternBrush(pattern);
        ::DeleteObject(pattern);
    }
    // Without a brush the null brush is returned, so the background is not painted over.
    return m_hBrush ? m_hBrush : static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

void CTextEditBox::FrameChanged() {
    if (m_hBrush) ::DeleteObject(m_hBrush);
    m_hBrush = nullptr;
}

void CTextEditBox::Refresh() const {
    if (!m_hEdit) return;
    ::InvalidateRect(m_hEdit, nullptr, TRUE);
    ::UpdateWindow(m_hEdit);
}

}  // namespace annotate
