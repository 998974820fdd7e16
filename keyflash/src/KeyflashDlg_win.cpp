/*
 * Runs Keyflash's window. OnInitDialog styles, centres and shadows the window, then starts a
 * suspended worker thread. The worker loads the vendor library, downloads the firmware and starts
 * flashing, reporting through UpdateDisplay. It then posts WM_START_POLLING, so the window's own
 * thread starts the flash timer. Timer 6 repaints only the regions whose display state or hover
 * changed. Timer 7 polls the job and closes the window once the job ends without failure and the
 * worker has exited; closing is refused while IsBusy, and OnDestroy frees the library only when
 * nothing runs.
 */
#include "KeyflashDlg.h"

#include "FirmwareServer.h"
#include "FlashingFlow.h"
#include "IspLibrary.h"
#include "KeyflashTexts.h"
#include "KoCommon/Endpoints.h"
#include "KoCommon/KoUI.h"
#include "KoCommon/Win32Wide.h"
#include "uikit/UiScale.h"

namespace {

// Repainting is paced by this timer rather than by each mouse move or worker update: hover and
// display changes wait for the next tick.
constexpr UINT_PTR kRepaintTimer = 6;
constexpr UINT_PTR kFlashTimer = 7;
// Shared by both timers.
constexpr UINT kTimerPeriodMs = 100;
constexpr int kAppIcon = 128;
constexpr uikit::ColorRef kHalo = uikit::Rgb(0, 153, 255);
// Posted by the worker: timers belong to the window's own thread.
constexpr UINT WM_START_POLLING = WM_APP + 7;

// Both dimensions take the metric's value; LoadImageW yields null on failure, which the destructor
// and WM_SETICON tolerate.
HICON LoadAppIcon(int sizeMetric)
{
    const int size = ::GetSystemMetrics(sizeMetric);
    return static_cast<HICON>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kAppIcon), IMAGE_ICON, size, size, 0));
}

RECT ToRect(const uikit::UiRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

}  // namespace

// Members initialise in declaration order, so m_layout must stay declared before m_display and
// m_painter, which are built from its parts.
CKeyflashDlg::CKeyflashDlg(const HidTypeSelection& selection)
    : m_selection(selection),
      m_layout(uikit::UiScale::Current()),
      m_display(m_layout.track, m_layout.emptyFill),
      m_painter(m_layout),
      m_warning(uikit::CWarningDlg::kKeyflashStyle)
{
}

CKeyflashDlg::~CKeyflashDlg()
{
    if (m_hIconBig)
        ::DestroyIcon(m_hIconBig);
    if (m_hIconSmall)
        ::DestroyIcon(m_hIconSmall);
}

BOOL CKeyflashDlg::OnInitDialog()
{
    m_hIconBig = LoadAppIcon(SM_CXICON);
    m_hIconSmall = LoadAppIcon(SM_CXSMICON);
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIconBig));
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIconSmall));
    // Dropping WS_EX_TOOLWINDOW for WS_EX_APPWINDOW gives the borderless window a taskbar button,
    // and WS_MINIMIZEBOX lets it be minimised.
    const LONG_PTR exStyle = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, (exStyle & ~WS_EX_TOOLWINDOW) | WS_EX_APPWINDOW);
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, ::GetWindowLongPtrW(m_hWnd, GWL_STYLE) | WS_MINIMIZEBOX);

    // Painted before the window shows so OnCtlColor already has a brush.
    DrawBackground();
    SetTimer(kRepaintTimer, kTimerPeriodMs);

    // Centred on the work area; e.g. a 1920x1040 work area and a 400-wide window give x = (1920 -
    // 400) / 2 = 760.
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    ::SetWindowPos(m_hWnd, nullptr, (work.right - m_layout.width) / 2, (work.bottom - m_layout.height) / 2,
                   m_layout.width, m_layout.height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ::SetWindowTextW(m_hWnd, AsWide(KeyflashTexts::kTitle));

    // Created after the window has its final size, since the shadow takes the layout's width and
    // height and then places itself around the window.
    m_shadow = std::make_unique<uikit::CKoShadowDlg>(m_hWnd, m_layout.shadow, kHalo);
    m_shadow->SetOwnerSize(m_layout.width, m_layout.height);
    m_shadow->Create(kTemplate);
    m_shadow->Follow();
    ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    ::SetForegroundWindow(m_hWnd);
    m_warning.Create();

    // Without a model no worker starts, so IsBusy stays false and the window can be closed at
    // once.
    if (!m_selection.HasModel())
        SetStatus(KeyflashTexts::kNoModel, false);
    else
        StartWorker();
    return TRUE;
}

void CKeyflashDlg::StartWorker()
{
    // Suspended until its handle is stored: the worker clears it when it ends.
    HANDLE worker = ::CreateThread(nullptr, 0, &CKeyflashDlg::UpdateThreadProc, this, CREATE_SUSPENDED, nullptr);
    // No thread: m_hWorker stays null and the status shows the failure.
    if (!worker) {
        SetStatus(KeyflashTexts::kNoThread, false);
        return;
    }
    // Stored before resuming; otherwise a fast worker could clear a still-null handle, and the
    // later store would leave IsBusy true for good.
    m_hWorker = worker;
    ::ResumeThread(worker);
}

DWORD WINAPI CKeyflashDlg::UpdateThreadProc(LPVOID context)
{
    // The exchange makes IsBusy false only after RunUpdate has fully returned; the thread handle
    // is closed here and never waited on.
    auto* self = static_cast<CKeyflashDlg*>(context);
    self->RunUpdate();
    ::CloseHandle(self->m_hWorker.exchange(nullptr));
    return 0;
}

// Each step stops the update on failure; the firmware step returns without a status of its own.
void CKeyflashDlg::RunUpdate()
{
    std::string missingExport;
    m_hIspLib = LoadIspLibrary(m_isp, missingExport);
    if (!m_hIspLib) {
        SetStatus(KeyflashTexts::kNoLibrary, false);
        return;
    }
    // The library loaded but an export did not bind; the narrow name is widened char by char for
    // the message.
    if (!missingExport.empty()) {
        SetStatus(KeyflashTexts::kMissingExport + std::u16string(missingExport.begin(), missingExport.end()), false);
        return;
    }
    if (!FirmwareServer::QueryAndDownloadFirmware(Endpoints::Current().strFirmware, m_selection, m_display,
                                                  m_firmware))
        return;
    const FlashingFlow::Start start = FlashingFlow::StartFlashing(m_isp, m_firmware, m_selection.m_wProductID,
                                                                  m_display);
    // Swapping with an empty vector releases the buffer's memory, which clear() would keep.
    std::vector<unsigned char>().swap(m_firmware);  // the library has taken what it needs
    // m_bFlashing is set before the post, so IsBusy stays true between the worker's exit and the
    // first poll.
    if (start == FlashingFlow::Start::Started) {
        m_bFlashing = true;
        ::PostMessageW(m_hWnd, WM_START_POLLING, 0, 0);
    }
}

void CKeyflashDlg::PollFlashProgress()
{
    const FlashingFlow::Poll poll = FlashingFlow::PollFlashProgress(m_isp, m_display);
    if (poll == FlashingFlow::Poll::Running)
        return;
    // The poll timer stops for both end results; after a failure the status stays and the window
    // stays open, now closable.
    KillTimer(kFlashTimer);
    m_bFlashing = false;
    if (poll == FlashingFlow::Poll::Failed)
        return;
    // The worker clears its handle only after RunUpdate returns, so a job can end first; then the
    // close is refused with the toast, as RequestClose would.
    if (m_hWorker.load()) {
        KoUI::Warning(KeyflashTexts::kInProgress, KoUI::KoTrayParams_Sticky);
        return;
    }
    // Stopped before OnCancel so no repaint tick reaches a closing window.
    KillTimer(kRepaintTimer);
    OnCancel();
}

void CKeyflashDlg::RequestClose()
{
    if (IsBusy()) {
        KoUI::Warning(KeyflashTexts::kInProgress, KoUI::KoTrayParams_Sticky);
        return;
    }
    KillTimer(kRepaintTimer);
    OnCancel();
}

void CKeyflashDlg::OnClose() { RequestClose(); }

void CKeyflashDlg::OnDestroy()
{
    // Never pulled from under a running programming job.
    if (m_hIspLib && !IsBusy())
        ::FreeLibrary(m_hIspLib);
    if (m_brushBack)
        ::DeleteObject(m_brushBack);
    m_brushBack = nullptr;
    m_warning.DestroyWindow();
    if (m_shadow)
        m_shadow->DestroyWindow();
}

// The whole image is redrawn each time; m_nDrawnHover records which hover it shows, for
// RepaintChanges to compare.
void CKeyflashDlg::DrawBackground()
{
    if (!m_image.Create(m_layout.width, m_layout.height))
        return;  // the window keeps its last picture
    m_nDrawnHover = m_nHover;
    m_painter.Paint(m_image.View(), ModelMessage(KeyflashTexts::kTitle), m_display.Read(),
                    static_cast<KeyflashLayout::Button>(m_nHover));
    if (m_brushBack)
        ::DeleteObject(m_brushBack);
    m_brushBack = m_image.MakePatternBrush();
}

// Repaints only what the worker, the timers or the mouse changed.
void CKeyflashDlg::RepaintChanges()
{
    // Both the old and the new hover button are repainted; e.g. moving from close to minimise adds
    // both button rects.
    std::vector<uikit::UiRect> changed;
    if (m_nDrawnHover != m_nHover) {
        for (int button : {m_nDrawnHover, m_nHover}) {
            if (button == KeyflashLayout::CloseButton)
                changed.push_back(m_layout.closeButton);
            if (button == KeyflashLayout::MinimiseButton)
                changed.push_back(m_layout.minimiseButton);
        }
    }
    const UpdateDisplay::Changes changes = m_display.TakeChanges();
    if (changes.percent)
        changed.push_back(m_layout.percent);
    if (changes.status)
        changed.push_back(m_layout.status);
    if (changes.bar)
        changed.push_back(m_layout.track);
    if (changed.empty() && m_nDrawnHover == m_nHover)
        return;
    // The full image is rebuilt, but only the changed rects are invalidated and erased, so only
    // they show the new brush.
    DrawBackground();
    for (const uikit::UiRect& rect : changed) {
        const RECT r = ToRect(rect);
        ::InvalidateRect(m_hWnd, &r, TRUE);
    }
    ::UpdateWindow(m_hWnd);
}

void CKeyflashDlg::OnTimer(UINT_PTR id)
{
    if (id == kRepaintTimer)
        RepaintChanges();
    else if (id == kFlashTimer)
        PollFlashProgress();
}

// Leave tracking is asked for once per entry; OnMouseLeave clears the flag so the next move asks
// again.
void CKeyflashDlg::OnMouseMove(UINT /*flags*/, POINT pt)
{
    if (!m_bTracking) {
        TrackMouseLeave();
        m_bTracking = true;
    }
    m_nHover = m_layout.HitButton(uikit::UiPoint{pt.x, pt.y});
}

void CKeyflashDlg::OnMouseLeave()
{
    m_bTracking = false;
    m_nHover = KeyflashLayout::NoButton;
}

// A press on no button inside the caption strip becomes a window drag, posted as a caption press
// in screen coordinates.
void CKeyflashDlg::OnLButtonDown(UINT /*flags*/, POINT pt)
{
    const uikit::UiPoint p{pt.x, pt.y};
    m_nPressed = m_layout.HitButton(p);
    if (m_nPressed != KeyflashLayout::NoButton || !m_layout.InCaptionStrip(p))
        return;
    POINT screen = pt;
    ::ClientToScreen(m_hWnd, &screen);
    ::PostMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
}

// A click counts only when released over the same button it was pressed on; moving off the button
// cancels it.
void CKeyflashDlg::OnLButtonUp(UINT /*flags*/, POINT pt)
{
    const int pressed = m_nPressed;
    m_nPressed = KeyflashLayout::NoButton;
    if (pressed == KeyflashLayout::NoButton || m_layout.HitButton(uikit::UiPoint{pt.x, pt.y}) != pressed)
        return;
    if (pressed == KeyflashLayout::CloseButton)
        RequestClose();
    else
        ::ShowWindow(m_hWnd, SW_MINIMIZE);
}

// Minimised, the window shows the application icon centred; otherwise the
// dialog's own painting shows the background brush.
void CKeyflashDlg::PaintMinimisedIcon()
{
    // e.g. a 32x32 client and a 32-pixel icon place it at (32 - 32 + 1) / 2 = 0.
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    ::DrawIcon(dc, (client.right - ::GetSystemMetrics(SM_CXICON) + 1) / 2,
               (client.bottom - ::GetSystemMetrics(SM_CYICON) + 1) / 2, m_hIconBig);
    ::EndPaint(m_hWnd, &paint);
}

// Every colour request gets the painted image's pattern brush, null until DrawBackground first
// succeeds.
HBRUSH CKeyflashDlg::OnCtlColor(HDC /*dc*/, HWND /*control*/, UINT /*message*/) { return m_brushBack; }

bool CKeyflashDlg::OnMessage(UINT message, WPARAM /*wp*/, LPARAM /*lp*/, LRESULT& result)
{
    switch (message) {
    // Set here because timers belong to the window's thread, not the worker's.
    case WM_START_POLLING:
        SetTimer(kFlashTimer, kTimerPeriodMs);
        result = 0;
        return true;
    // Returning false lets the dialog's normal painting run when the window is not minimised.
    case WM_PAINT:
        if (!::IsIconic(m_hWnd))
            return false;
        PaintMinimisedIcon();
        result = 0;
        return true;
    // Redraws everything, then returns false so default handling still sees the message.
    case WM_SETTINGCHANGE:
        DrawBackground();
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
        ::UpdateWindow(m_hWnd);
        return false;
    case WM_MOVE:
    case WM_MOVING:
        if (m_shadow)
            m_shadow->Follow();
        return false;
    default:
        return false;
    }
}
