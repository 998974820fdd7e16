#include "uikit/KoShadowDlg.h"

namespace uikit {

namespace {

// How long the owner must stand still before a halo that needs a backdrop shows.
constexpr int kSettleTicks = 5;

}  // namespace

CKoShadowDlg::CKoShadowDlg(HWND owner, int s, ColorRef colour)
    : m_owner(owner), m_colour(colour), m_placement(s) {}

void CKoShadowDlg::SetOwnerSize(int width, int height) { m_placement.SetOwnerSize(width, height); }

bool CKoShadowDlg::Create(int dialogTemplate) { return CKoDialog::Create(dialogTemplate, m_owner); }

BOOL CKoShadowDlg::OnInitDialog() {
    // Clicks on the halo reach whatever lies below it; no taskbar button.
    const LONG_PTR exStyle = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE,
                        (exStyle | WS_EX_LAYERED | WS_EX_TRANSPARENT | WS_EX_TOOLWINDOW) & ~WS_EX_APPWINDOW);
    ::SetWindowTextW(m_hWnd, L"");
    m_painter.Create(m_placement.Shadow(), m_colour);
    const UiPoint at = Position();
    const UiSize size = m_placement.WindowSize();
    ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, size.width, size.height, SWP_NOZORDER | SWP_NOACTIVATE);
    Render();
    SetTimer(kFollowTimer, kFollowMilliseconds);
    return TRUE;
}

UiPoint CKoShadowDlg::Position() const {
    RECT owner{};
    ::GetWindowRect(m_owner, &owner);
    return m_placement.WindowAt(UiPoint{owner.left, owner.top});
}

void CKoShadowDlg::Render() {
    const UiSize size = m_placement.WindowSize();
    if (!m_image.Create(size.width, size.height)) return;  // the window keeps its last content
    m_painter.Paint(m_image.View(), m_image.View().Bounds());
    m_backdrop.Apply(m_image.View());
    const UiPoint at = Position();
    m_image.PushToLayeredWindow(m_hWnd, at.x, at.y);
}

void CKoShadowDlg::Follow() {
    if (!m_hWnd) return;
    RECT r{};
    ::GetWindowRect(m_hWnd, &r);
    const UiPoint at = Position();
    if (r.left == at.x && r.top == at.y) return;
    if (m_backdrop.IsTaken()) {
        // The copy of the screen belongs to the old place.
        ::ShowWindow(m_hWnd, SW_HIDE);
        m_backdrop.Release();
    }
    ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CKoShadowDlg::OwnerHasSettled() {
    if (!CLayeredBackdrop::Needed()) return true;
    const UiPoint at = Position();
    m_nStillTicks = at.x == m_lastPosition.x && at.y == m_lastPosition.y ? m_nStillTicks + 1 : 0;
    m_lastPosition = at;
    return m_nStillTicks >= kSettleTicks;
}

// Shows the halo without taking the activation from anything.
void CKoShadowDlg::ShowBeside() {
    const UiPoint at = Position();
    const UiSize size = m_placement.WindowSize();
    m_backdrop.Take(at.x, at.y, size.width, size.height);
    ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
    Render();
}

void CKoShadowDlg::OnTimer(UINT_PTR id) {
    if (id == kFollowTimer) Track();
}

// A minimised owner's halo is hidden rather than minimised: a minimised
// halo would stand as a stray tile where the system parks minimised windows.
void CKoShadowDlg::Track() {
    if (!::IsWindow(m_owner)) return;
    const bool ownerShown = ::IsWindowVisible(m_owner) && !::IsIconic(m_owner);
    if (!ownerShown) {
        if (IsVisible()) ::ShowWindow(m_hWnd, SW_HIDE);
    } else if (IsVisible()) {
        Follow();
    } else if (OwnerHasSettled()) {
        ShowBeside();
    }
}

}  // namespace uikit
