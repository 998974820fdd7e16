/*
 * Win32 base of the result windows, tying a CResultView to a frame bitmap, a renderer, a shadow
 * and a repaint timer. TakeImage hands the image and scale to the view and loads art sized for
 * them. StartWindow, run from the derived OnInitDialog, sizes and places the topmost window,
 * places the close button, builds the drawing objects and starts the timer. Each tick,
 * RepaintChanged renders only what the view reports as changed and invalidates those areas.
 * WM_PAINT copies the frame to the screen.
 */
#include "ResultDlg.h"

#include <utility>

#include "KoCommon/Win32Wide.h"
#include "uikit/FontSet.h"
#include "uikit/Gdip.h"
#include "uikit/UiScale.h"

using namespace recognize;

CResultDlg::CResultDlg() = default;

CResultDlg::~CResultDlg() { ReleaseDrawing(); }

void CResultDlg::TakeImage(uikit::PixelImage image, int x, int y) {
    // The scale is read once here; metrics and art keep it for the window's life.
    m_view.SetImage(std::move(image), {x, y}, uikit::UiScale::Current());
    // After SetImage, because the icon sizes come from the view's metrics at the new scale.
    LoadArt();
    m_view.SetStatus(kRecognisingText);
}

void CResultDlg::LoadArt() {
    uikit::Gdip::Startup();
    const ResultMetrics& m = m_view.Metrics();
    m_art.busy = uikit::Gdip::LoadPng(kBusyIconResource, m.busyIcon, m.busyIcon);
    m_art.closeGlyph = uikit::Gdip::LoadPng(kCloseGlyphResource, m.closeGlyph, m.closeGlyph);
}

void CResultDlg::StartWindow(const std::u16string& title) {
    uikit::Gdip::Startup();
    // Covers a window started without TakeImage, or art that failed to load.
    if (m_art.busy.IsEmpty()) LoadArt();
    HICON icon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIcon));
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    // Swapping the tool-window style for the app-window style gives the window a taskbar button.
    const LONG_PTR exStyle = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, (exStyle & ~WS_EX_TOOLWINDOW) | WS_EX_APPWINDOW);

    const uikit::UiSize client = m_view.ClientSize();
    const uikit::UiPoint at = m_view.ScreenTopLeft();
    // The template has no frame: the window is its client area.
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, at.x, at.y, client.width, client.height,
                   SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // The right edge comes from the monitor nearest the top-left corner, falling back to the
    // primary screen width if that lookup fails.
    const HMONITOR monitor = ::MonitorFromPoint(POINT{at.x, at.y}, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    const int screenRight = ::GetMonitorInfoW(monitor, &info) ? info.rcMonitor.right : ::GetSystemMetrics(SM_CXSCREEN);
    m_view.PlaceCloseButton(at.x + client.width, screenRight);

    // Must exist before RepaintChanged below, which renders nothing while the frame is empty.
    m_frame.Create(client.width, client.height);
    m_pText = std::make_unique<CResultTextPainter>(uikit::CFontSet::Font(kStatusFont));
    m_pRenderer = std::make_unique<CResultRenderer>(m_art, *m_pText);
    ::SetWindowTextW(m_hWnd, AsWide(title));
    CreateShadow();
    // Draws the first frame at once, rather than waiting 20 ms for the timer.
    RepaintChanged();
    SetTimer(kRepaintTimer, kRepaintMilliseconds);
}

void CResultDlg::CreateShadow() {
    m_pShadow = std::make_unique<uikit::CKoShadowDlg>(m_hWnd, m_view.Metrics().shadowWidth, kShadowColour);
    m_pShadow->SetOwnerSize(m_view.ClientSize().width, m_view.ClientSize().height);
    // Without a shadow the window still works: ShadowWindow returns null and WM_MOVE skips Follow.
    if (!m_pShadow->Create()) {
        m_pShadow.reset();
        return;
    }
    m_pShadow->Follow();
}

void CResultDlg::Show() {
    if (!m_hWnd) return;
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    ::UpdateWindow(m_hWnd);
}

void CResultDlg::ReleaseDrawing() {
    // The destructor can run when there is no window handle, and then there is no timer to stop.
    if (m_hWnd) KillTimer(kRepaintTimer);
    m_pShadow.reset();
    m_pRenderer.reset();
    m_pText.reset();
    m_frame.Release();
}

bool CResultDlg::CloseButtonAt(POINT pt) const { return m_view.CloseButton().Contains({pt.x, pt.y}); }

Damage CResultDlg::RepaintChanged() {
    if (!m_pRenderer || m_frame.IsEmpty()) return Damage{};
    // Status text is measured only when flagged; the callback gives the wrapped height for
    // whatever width LayOutStatus picks.
    if (m_view.StatusNeedsLayout()) {
        const std::u16string& text = m_view.Status();
        m_view.SetStatusLayout(LayOutStatus(
            m_view.ClientSize(), m_pText->StatusLineWidth(text),
            [this, &text](int width) { return m_pText->StatusWrappedHeight(text, width); }, m_view.Metrics()));
    }
    const Damage damage = m_view.Refresh();
    // With the timer firing every 20 ms, idle ticks end here and invalidate nothing.
    if (damage.IsEmpty()) return damage;
    m_pRenderer->Render(m_frame.View(), m_view, Band(), damage);
    if (damage.full) {
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    } else {
        for (const uikit::UiRect& r : damage.rects) {
            const RECT rect{r.left, r.top, r.right, r.bottom};
            ::InvalidateRect(m_hWnd, &rect, FALSE);
        }
    }
    return damage;
}

void CResultDlg::Paint() { m_frame.PaintWindow(m_hWnd); }

bool CResultDlg::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    switch (message) {
        case WM_PAINT:
            Paint();
            result = 0;
            return true;
        case WM_ERASEBKGND:
            // Reporting the background as erased prevents a flash between erase and paint.
            result = 1;  // the frame covers everything
            return true;
        case WM_MOVE:
            if (m_pShadow) m_pShadow->Follow();
            // Returns false so the default handling of the move still runs.
            return false;
        default: return false;
    }
}
