/*
 * A modal yes/no confirmation drawn into a layered window. Ask resets the result, runs the modal
 * loop and returns true only if OK was clicked. At most one dialog is current: OnInitDialog
 * cancels whichever was registered in g_current and registers itself; Ask and the destructor clear
 * it. Setup loads icons, makes a taskbar window, builds picture and shadow, centres the text,
 * places the window and starts a 40 ms hover timer. Mouse handlers only record hover and press;
 * the timer redraws when hover differs from what was last drawn, and a button acts only when
 * pressed and released on it.
 */
#include "uikit/YesOrNotDlg.h"

#include "uikit/FontSet.h"
#include "uikit/Gdip.h"
#include "uikit/UiScale.h"

namespace uikit {

namespace {

constexpr int kPopupTemplate = 131;
constexpr int kAppIcon = 128;
constexpr int kNoticePicture = 847;
constexpr int kFont = 1;

constexpr ColorRef kShadow = Rgb(29, 69, 159);
constexpr ColorRef kCloseGlyph = Rgb(102, 102, 102);
constexpr ColorRef kQuestion = Rgb(51, 51, 51);
// The button colour set.
constexpr ColorRef kAccent = Rgb(230, 29, 55);
constexpr ColorRef kAccentHover = Rgb(255, 128, 128);
constexpr ColorRef kLabel = Rgb(51, 51, 51);
constexpr ColorRef kPlain = Rgb(244, 244, 244);
constexpr ColorRef kPlainHover = Rgb(235, 243, 249);
constexpr ColorRef kBorder = Rgb(153, 153, 153);

// The dialog most recently initialised and not yet finished; CancelCurrent ends it.
CYesOrNotDlg* g_current = nullptr;

}  // namespace

CYesOrNotDlg::CYesOrNotDlg(HWND parent) : m_hParent(parent), m_layout(UiScale::Current()) {}

CYesOrNotDlg::~CYesOrNotDlg() {
    // Clearing here keeps CancelCurrent from reaching a destroyed dialog.
    if (g_current == this) g_current = nullptr;
    // The icons loaded in OnInitDialog are destroyed with the object.
    if (m_hIconBig) ::DestroyIcon(m_hIconBig);
    if (m_hIconSmall) ::DestroyIcon(m_hIconSmall);
}

void CYesOrNotDlg::CancelCurrent() {
    if (g_current) g_current->OnCancel();
}

bool CYesOrNotDlg::Ask() {
    // Closing by any route other than OK leaves this false.
    m_bResult = false;
    DoModal(kPopupTemplate, m_hParent);
    // Cleared only if still this dialog, so a newer dialog that took over stays registered.
    if (g_current == this) g_current = nullptr;
    return m_bResult;
}

BOOL CYesOrNotDlg::OnInitDialog() {
    // A dialog already open is ended without OK, so its Ask returns false, before this one
    // registers.
    CancelCurrent();
    g_current = this;

    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    m_hIconBig = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(kAppIcon), IMAGE_ICON,
                                                 ::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON), 0));
    m_hIconSmall = static_cast<HICON>(::LoadImageW(instance, MAKEINTRESOURCEW(kAppIcon), IMAGE_ICON,
                                                   ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0));
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIconBig));
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIconSmall));
    // App-window style and the icons put the dialog on the taskbar; the minimize box lets it be
    // minimised.
    const LONG_PTR exStyle = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, (exStyle | WS_EX_APPWINDOW) & ~WS_EX_TOOLWINDOW);
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, ::GetWindowLongPtrW(m_hWnd, GWL_STYLE) | WS_MINIMIZEBOX);

    m_picture = Gdip::PngOnDisc(kNoticePicture, m_layout.picture.Width(), kAccent);
    m_shadow.Create(m_layout.shadow, kShadow);
    const int textHeight = Gdip::MeasureWrappedHeight(m_strText, CFontSet::Font(kFont), m_layout.textBand.Width());
    // Centres the text in its band: band height 100 and text height 40 give a top of band.top +
    // 30; text taller than the band starts at band.top.
    m_nTextTop = m_layout.textBand.top + std::max(0, (m_layout.textBand.Height() - textHeight) / 2);
    SetTimer(kHoverTimer, 40);

    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT parent{};
    // The parent rectangle is used only if the parent is visible and its rectangle was read;
    // otherwise null is passed.
    const bool parentShown = m_hParent && ::IsWindowVisible(m_hParent) && ::GetWindowRect(m_hParent, &parent);
    const UiRect parentRect{parent.left, parent.top, parent.right, parent.bottom};
    const UiPoint at = PlaceYesOrNot(parentShown ? &parentRect : nullptr, m_layout.window,
                                     UiRect{work.left, work.top, work.right, work.bottom});
    ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, m_layout.window.width, m_layout.window.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetWindowTextW(m_hWnd, L"\u63D0\u793A");  // 提示
    Render();
    return TRUE;
}

void CYesOrNotDlg::OnCancel() {
    KillTimer(kHoverTimer);
    CKoDialog::OnCancel();
}

// Tested in this order, so the close box wins where rectangles overlap.
CYesOrNotDlg::Control CYesOrNotDlg::HitTest(POINT pt) const {
    const UiPoint p{pt.x, pt.y};
    if (m_layout.closeBox.Contains(p)) return CloseBox;
    if (m_layout.okButton.Contains(p)) return OkButton;
    if (m_layout.cancelButton.Contains(p)) return CancelButton;
    return None;
}

void CYesOrNotDlg::OnMouseMove(UINT /*flags*/, POINT pt) {
    if (!m_bTracking) {
        TrackMouseLeave();
        m_bTracking = true;
    }
    m_hover = HitTest(pt);
}

void CYesOrNotDlg::OnMouseLeave() {
    // Nothing is drawn here; the hover timer sees the change and redraws.
    m_bTracking = false;
    m_hover = None;
}

void CYesOrNotDlg::OnLButtonDown(UINT /*flags*/, POINT pt) {
    m_pressed = HitTest(pt);
    // A press off every control posts a caption click at the screen point, so the window drags.
    if (m_pressed != None) return;
    // Anywhere else the panel moves as if by its caption.
    POINT screen = pt;
    ::ClientToScreen(m_hWnd, &screen);
    ::PostMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
}

void CYesOrNotDlg::OnLButtonUp(UINT /*flags*/, POINT pt) {
    const Control released = HitTest(pt);
    const Control pressed = m_pressed;
    m_pressed = None;
    // Pressing OK and releasing over Cancel does nothing, since the two controls differ.
    if (released != None && released == pressed) Act(released);
}

void CYesOrNotDlg::Act(Control control) {
    // The close box and Cancel both end the dialog with false.
    m_bResult = control == OkButton;
    OnCancel();
}

void CYesOrNotDlg::OnTimer(UINT_PTR id) {
    // For example, moving from OK to Cancel makes m_hover differ from m_drawnHover once, so one
    // redraw follows.
    if (id != kHoverTimer || m_hover == m_drawnHover) return;
    Render();
}

void CYesOrNotDlg::PaintButton(const PixelView& view, Control control, const std::u16string& label) const {
    const UiRect rect = control == OkButton ? m_layout.okButton : m_layout.cancelButton;
    const bool hover = m_hover == control;
    const double radius = UiScale::Round(3, UiScale::Current());
    if (control == OkButton) {
        BlendRoundRect(view, rect, radius, Premultiplied(hover ? kAccentHover : kAccent, 255));
    } else {
        BlendRoundRect(view, rect, radius, Premultiplied(kBorder, 255));
        // The inner rectangle, inset by one pixel with a radius one smaller, leaves a one-pixel
        // kBorder outline.
        const UiRect inner{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
        BlendRoundRect(view, inner, radius - 1, Premultiplied(hover ? kPlainHover : kPlain, 255));
    }
    Gdip::DrawText(view, label, CFontSet::Font(0), control == OkButton ? Rgb(255, 255, 255) : kLabel, rect,
                   Gdip::TextLayout::CentredLine);
}

void CYesOrNotDlg::Render() {
    if (!m_image.Create(m_layout.window.width, m_layout.window.height)) return;
    // Recorded before drawing so the timer compares against this frame's hover.
    m_drawnHover = m_hover;
    const PixelView view = m_image.View();
    FillRect(view, m_layout.panel, Premultiplied(Rgb(255, 255, 255), 255));
    if (m_hover == CloseBox) FillRect(view, m_layout.closeBox, Premultiplied(kPlain, 255));
    const UiRect& box = m_layout.closeBox;
    const int glyph = m_layout.closeGlyph;
    // The cross is drawn at half the glyph's square, centred, like a caption's close button.
    const int cross = glyph / 2 + 1;
    const UiRect crossRect{box.left + (box.Width() - cross) / 2, box.top + (box.Height() - cross) / 2,
                           box.left + (box.Width() - cross) / 2 + cross, box.top + (box.Height() - cross) / 2 + cross};
    // A thicker stroke is used above 125% scale.
    BlendCross(view, crossRect, UiScale::Current() > 1.25 ? 1.5 : 1.2, Premultiplied(kCloseGlyph, 255));
    BlendStretched(view, m_layout.picture, m_picture);
    const UiRect text{m_layout.textBand.left, m_nTextTop, m_layout.textBand.right, m_layout.textBand.bottom};
    Gdip::DrawText(view, m_strText, CFontSet::Font(kFont), kQuestion, text, Gdip::TextLayout::Wrapped);
    PaintButton(view, OkButton, u"\u786E\u5B9A");      // 确定
    PaintButton(view, CancelButton, u"\u53D6\u6D88");  // 取消
    // The shadow is painted last, over the whole image.
    m_shadow.Paint(view, view.Bounds());

    RECT window{};
    ::GetWindowRect(m_hWnd, &window);
    // The current window rectangle is used because dragging may have moved the dialog since
    // placement.
    m_image.PushToLayeredWindow(m_hWnd, window.left, window.top);
}

}  // namespace uikit
