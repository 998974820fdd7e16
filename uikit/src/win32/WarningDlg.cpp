/*
 * A toast window for warnings that other code can raise from any thread. OnInitDialog registers a
 * KoUI callback with this object as context; PostWarning copies the text to the heap and posts it,
 * and OnMessage takes ownership and calls Show on the UI thread. Show fits the layout to the text,
 * paints a layered image and places it near the pointer inside a cached work area, refreshed on
 * WM_DISPLAYCHANGE. Transient warnings appear without activation and hide on a timer; others are
 * activated and hide when they lose activation.
 */
#include "uikit/WarningDlg.h"

#include <memory>

#include "KoCommon/KoUI.h"
#include "uikit/FontSet.h"
#include "uikit/Gdip.h"
#include "uikit/UiScale.h"
#include "KoCommon/Win32Wide.h"

namespace uikit {

namespace {

constexpr ColorRef kDiscColour = Rgb(255, 29, 55);
constexpr ColorRef kTextColour = Rgb(51, 51, 51);
constexpr int kTextFont = 1;

}  // namespace

// The layout built here is replaced in OnInitDialog with one for the scale current then.
CWarningDlg::CWarningDlg(WarningStyle style) : m_style(style), m_layout(UiScale::Current()) {}

bool CWarningDlg::Create() { return CKoDialog::Create(m_style.dialogTemplate, nullptr); }

BOOL CWarningDlg::OnInitDialog() {
    KoUI::InitCallback_Warning(
        [](const char16_t* text, KoUI::KoTrayParams mode, void* context) { PostWarning(text, mode, context); }, this);
    ReadWorkArea();
    m_layout = WarningLayout(UiScale::Current());
    const LONG_PTR exStyle = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, (exStyle | WS_EX_TOOLWINDOW) & ~WS_EX_APPWINDOW);
    ::SetWindowTextW(m_hWnd, L"\u63D0\u793A");  // 提示
    return TRUE;
}

// Runs on any thread: the text is copied and the toast is built on the UI thread.
void CWarningDlg::PostWarning(const char16_t* text, int mode, void* context) {
    auto* self = static_cast<CWarningDlg*>(context);
    if (!self || !text) return;
    auto copy = std::make_unique<std::u16string>(text);
    // WPARAM carries the string pointer and LPARAM the mode.
    if (::PostMessageW(self->m_hWnd, KoUI::WM_SHOW_WARNING, reinterpret_cast<WPARAM>(copy.get()), mode))
        copy.release();  // the message handler owns it now
}

bool CWarningDlg::OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) {
    if (message == KoUI::WM_SHOW_WARNING) {
        // Ownership is taken at once, so the string is freed after Show returns.
        std::unique_ptr<std::u16string> text(reinterpret_cast<std::u16string*>(wp));
        if (text) Show(*text, static_cast<int>(lp));
        result = 0;
        return true;
    }
    // Returning false lets default handling see WM_DISPLAYCHANGE as well.
    if (message == WM_DISPLAYCHANGE) ReadWorkArea();
    return false;
}

void CWarningDlg::ReadWorkArea() {
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    m_rcWorkArea = UiRect{work.left, work.top, work.right, work.bottom};
}

void CWarningDlg::Show(const std::u16string& text, int mode) {
    // A hide timer left from an earlier transient warning would otherwise hide this one early.
    KillTimer(kHideTimer);
    m_strText = text;
    // The layout must fit the measured text before Paint, which sizes the image and places the
    // icon and text from it.
    m_layout.FitText(Gdip::MeasureLineWidth(m_strText, CFontSet::Font(kTextFont)));
    Paint();

    POINT pointer{};
    ::GetCursorPos(&pointer);
    const UiPoint at = PlaceWarning(UiPoint{pointer.x, pointer.y}, m_layout.window, m_rcWorkArea, UiScale::Current());
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, at.x, at.y, m_layout.window.width, m_layout.window.height, SWP_NOACTIVATE);
    // Pushed at the computed position, which matches the SetWindowPos above.
    m_image.PushToLayeredWindow(m_hWnd, at.x, at.y);
    // A non-transient warning is activated, so only a later loss of activation hides it, through
    // OnActivate.
    if (mode == KoUI::KoTrayParams_Transient) {
        ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
        SetTimer(kHideTimer, kTransientMilliseconds);
    } else {
        ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
        ::SetForegroundWindow(m_hWnd);
    }
}

void CWarningDlg::Paint() {
    // Decoded when first needed: the toast is made at start-up, where every
    // millisecond delays the program's first window.
    if (m_picture.IsEmpty())
        m_picture = m_style.onRedDisc ? Gdip::PngOnDisc(m_style.pictureResource, m_layout.iconSize, kDiscColour)
                                      : Gdip::LoadPng(m_style.pictureResource, m_layout.iconSize, m_layout.iconSize);
    // If the image cannot be made, nothing is drawn and Show still pushes and shows.
    if (!m_image.Create(m_layout.window.width, m_layout.window.height)) return;
    const PixelView view = m_image.View();
    // White panel, with the style supplying its opacity.
    FillRect(view, m_layout.panel, Premultiplied(Rgb(255, 255, 255), m_style.panelOpacity));
    BlendStretched(view, UiRect{m_layout.icon.x, m_layout.icon.y, m_layout.icon.x + m_layout.iconSize,
                                m_layout.icon.y + m_layout.iconSize}, m_picture);
    Gdip::DrawText(view, m_strText, CFontSet::Font(kTextFont), kTextColour, m_layout.text, Gdip::TextLayout::CentredLine);
    // The shadow is rebuilt each paint from the current layout margin, drawn over the full image.
    m_shadow.Create(m_layout.margin, 0);
    m_shadow.Paint(view, view.Bounds());
}

void CWarningDlg::Hide() {
    ::ShowWindow(m_hWnd, SW_HIDE);
    KillTimer(kHideTimer);
    m_image.Release();
    m_shadow.Release();
}

void CWarningDlg::OnTimer(UINT_PTR id) {
    if (id == kHideTimer) Hide();
}

void CWarningDlg::OnActivate(UINT state, HWND /*other*/) {
    // The visibility check keeps Hide from running when an already hidden window is deactivated.
    if (state == WA_INACTIVE && IsVisible()) Hide();
}

}  // namespace uikit
