#include "OrlekDlg.h"

#include <shellapi.h>

#include "KoCommon/KoUI.h"
#include "KoCommon/Util.h"
#include "uikit/UiScale.h"
#include "KoCommon/Win32Wide.h"
#include "uikit/YesOrNotDlg.h"
#include "OrlekApp.h"

namespace {

constexpr UINT_PTR kShellTimer = 5;
constexpr UINT_PTR kExitTimer = 10;
constexpr UINT_PTR kNewCaptureTimer = 11;
constexpr UINT_PTR kOverlayHoverTimer = 6;
constexpr UINT_PTR kOverlayFrontTimer = 7;
constexpr UINT kExitDelayMs = 10;
// While the exit waits for a toast to hide, how often it looks again.
constexpr UINT kToastPollMs = 20;
// How long a second start lets the screen under the old overlay repaint.
constexpr UINT kUncoverMs = 150;

// The main dialog while it exists; the shell-execute callback needs it.
COrlekDlg* g_mainDialog = nullptr;

}  // namespace

COrlekDlg::COrlekDlg(CaptureModule capture) : m_capture(std::move(capture)) {}

COrlekDlg::~COrlekDlg() {
    g_mainDialog = nullptr;  // first: a late shell request must find nothing
    DestroyWindow();
}

BOOL COrlekDlg::OnInitDialog() {
    ::SetProcessDPIAware();
    CUtil::InitDPI(uikit::UiScale::Current());
    g_mainDialog = this;

    // The first WM_SIZE came before this object was attached to the window.
    OnSize(SIZE_RESTORED, 0, 0);
    const LONG_PTR exStyle = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, (exStyle & ~WS_EX_TOOLWINDOW) | WS_EX_APPWINDOW);
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, ::GetWindowLongPtrW(m_hWnd, GWL_STYLE) | WS_MINIMIZEBOX);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);

    KoUI::Init(m_hWnd);
    KoUI::InitCallback_ShellExecute(&COrlekDlg::ShellExecuteCallback);
    KoUI::InitCallback_YesNot(&COrlekDlg::YesOrNotCallback);
    m_toast.Create();
    ::SetWindowTextW(m_hWnd, AsWide(kTitle));
    // The overlay opens as soon as the message loop runs.
    ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
    return FALSE;
}

void COrlekDlg::OnClose() {
    ::ShowWindow(m_hWnd, SW_HIDE);
    OpenOverlay();
    // The rest of the start comes once the first overlay is on screen: the
    // common controls and Windows Sockets, whose failure still ends the program.
    if (!m_bStartFinished) {
        m_bStartFinished = true;
        COrlekApp::InitCommonControls();
        if (!COrlekApp::StartWindowsSockets()) {
            m_pOverlay.reset();  // the message must not open under the full-screen overlay
            COrlekApp::ShowSocketsFailure();
            FinishExit();
        }
    }
}

void COrlekDlg::OnSize(UINT type, int /*cx*/, int /*cy*/) {
    if (m_bFirstSize) {
        m_bFirstSize = false;
        RECT work{};
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        m_nHalfWorkWidth = (work.right - work.left) / 2;
        m_nHalfWorkHeight = (work.bottom - work.top) / 2;
        ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, -99999, -99999, m_nHalfWorkWidth, m_nHalfWorkHeight,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (!IsVisible() || type == SIZE_MINIMIZED) return;
    RECT r{};
    ::GetWindowRect(m_hWnd, &r);
    m_nHalfWorkWidth = r.right - r.left;
    m_nHalfWorkHeight = r.bottom - r.top;
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ::SetWindowPos(m_hWnd, nullptr, r.left, r.top, m_nHalfWorkWidth, m_nHalfWorkHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A new capture asked for while the exit waits for a toast wins: the user
// would lose it otherwise. The toast of the last capture goes.
void COrlekDlg::CancelPendingExit() {
    if (m_dwExitTick == 0) return;
    KillTimer(kExitTimer);
    m_dwExitTick = 0;
    m_toast.Hide();
}

void COrlekDlg::OpenOverlay() {
    CancelPendingExit();
    m_pOverlay.reset();  // the previous overlay goes, with whatever was drawn on it
    if (m_capture.openOverlay) m_pOverlay = m_capture.openOverlay();
    if (!m_pOverlay) return;
    HWND overlay = m_pOverlay->GetSafeHwnd();
    ::SetTimer(overlay, kOverlayHoverTimer, 20, nullptr);
    ::SetTimer(overlay, kOverlayFrontTimer, 500, nullptr);
    ::ShowWindow(overlay, SW_SHOWNORMAL);
    ::UpdateWindow(overlay);  // the frozen screen at once, before the overlay's deferred work
    ::SetForegroundWindow(overlay);
}

void COrlekDlg::RequestExit() {
    if (m_dwExitTick != 0) return;  // an exit is under way
    uikit::CYesOrNotDlg::CancelCurrent();
    if (m_capture.quitModalDialogs) m_capture.quitModalDialogs();
    m_dwExitTick = std::max<DWORD>(1, ::GetTickCount());  // 0 means "no exit"
    SetTimer(kExitTimer, kExitDelayMs);
}

// The copy and refusal toasts are posted together with the exit: let the
// user read them, but no longer than a transient toast lives.
bool COrlekDlg::ToastHoldsExit() const {
    return m_toast.IsVisible() &&
           ::GetTickCount() - m_dwExitTick < uikit::CWarningDlg::kTransientMilliseconds + kToastPollMs;
}

void COrlekDlg::FinishExit() {
    m_pOverlay.reset();
    if (m_capture.releaseProcessObjects) m_capture.releaseProcessObjects();
    EndDialog(IDCANCEL);
}

void COrlekDlg::OnTimer(UINT_PTR id) {
    KillTimer(id);
    switch (id) {
    case kShellTimer:
        ::ShellExecuteA(nullptr, "open", m_strPendingShell.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        break;
    case kExitTimer:
        if (ToastHoldsExit()) SetTimer(kExitTimer, kToastPollMs);
        else FinishExit();
        break;
    case kNewCaptureTimer:
        if (!m_pOverlay) {
            OpenOverlay();
            break;
        }
        // Where no compositor keeps the screen, the windows under the old
        // overlay repaint only once it is gone: give them the time, or the
        // new overlay would freeze a picture of the old one.
        CancelPendingExit();
        m_pOverlay.reset();
        SetTimer(kNewCaptureTimer, kUncoverMs);
        break;
    default: break;
    }
}

void COrlekDlg::OnLButtonDown(UINT /*flags*/, POINT pt) {
    ::PostMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pt.x, pt.y));
}

bool COrlekDlg::OnMessage(UINT message, WPARAM wp, LPARAM /*lp*/, LRESULT& result) {
    result = 0;
    switch (message) {
    case KoUI::WM_MAIN_MENU:
        if (wp == KoUI::MainMenu_Exit) RequestExit();
        else if (wp == KoUI::MainMenu_Capture) OpenOverlay();
        return true;
    case WM_NEW_CAPTURE:
        // The running overlay may be inside a modal dialog (a save dialog, a
        // question): end those first and replace the overlay once their loops
        // have returned, so that no window is destroyed under its own handler.
        uikit::CYesOrNotDlg::CancelCurrent();
        if (m_capture.cancelModalDialogs) m_capture.cancelModalDialogs();
        SetTimer(kNewCaptureTimer, 1);
        return true;
    case WM_MOUSEWHEEL: return true;
    case WM_SYSCOMMAND: return wp >= 16 && wp <= 31;
    default: return false;
    }
}

void COrlekDlg::ShellExecuteCallback(const char* path936) {
    if (!path936 || !g_mainDialog || !g_mainDialog->GetSafeHwnd()) return;
    g_mainDialog->m_strPendingShell = path936;
    g_mainDialog->SetTimer(kShellTimer, 1);
}

bool COrlekDlg::YesOrNotCallback(const char16_t* question, HWND parent) {
    uikit::CYesOrNotDlg dialog(parent);
    dialog.SetText(question ? question : u"");
    return dialog.Ask();
}
