/*
 * A popup menu shown at the mouse pointer, drawn into a layered window from a row model.
 * CreateMenu stores the owner and the row action, sizes the model and creates the window;
 * ShowAtCursor places, captures, shows and draws it, then starts a timer that redraws only when
 * the model reports changes. Mouse moves feed hover to the model, and a release over a row runs
 * the action. A release outside every row or a loss of activation hides the menu, which frees its
 * image, shadow and backdrop. m_bInAction keeps the menu up and the foreground in place while a
 * deferred action runs.
 */
#include "uikit/VoMenuDlg.h"

#include <utility>

#include "uikit/FontSet.h"
#include "uikit/Gdip.h"
#include "uikit/MenuPlacement.h"
#include "uikit/UiScale.h"
#include "KoCommon/Win32Wide.h"

namespace uikit {

namespace {

constexpr int kPopupTemplate = 131;
constexpr int kTextFont = 1;

}  // namespace

bool VoMenuDlg::CreateMenu(HWND owner, Action action, int itemWidth, int itemCount, int itemHeight) {
    m_owner = owner;
    m_action = std::move(action);
    // The model is sized with the scale current at creation, so a later scale change does not
    // resize an existing menu.
    m_model.Reset(itemWidth, itemCount, itemHeight, UiScale::Current());
    return Create(kPopupTemplate, owner);
}

BOOL VoMenuDlg::OnInitDialog() {
    // WS_EX_LAYERED is required because content reaches the screen only through
    // PushToLayeredWindow; tool-window style without app-window keeps the menu off the taskbar.
    const LONG_PTR exStyle = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, (exStyle | WS_EX_TOOLWINDOW | WS_EX_LAYERED) & ~WS_EX_APPWINDOW);
    ::SetWindowTextW(m_hWnd, AsWide(u"菜单"));
    return TRUE;
}

void VoMenuDlg::SetItem(int index, const PixelImage& icon, const std::u16string& text, bool deferHide) {
    m_model.SetItem(index, icon, text, deferHide);
}

void VoMenuDlg::SetFourthItemText(const std::u16string& text) { m_model.SetFourthItemText(text); }

void VoMenuDlg::SetTextPlacement(bool leftAligned, int indent) { m_model.SetTextPlacement(leftAligned, indent); }

void VoMenuDlg::ShowAtCursor() {
    // Before CreateMenu has produced a window this does nothing.
    if (!m_hWnd) return;
    POINT cursor{};
    ::GetCursorPos(&cursor);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const UiSize size = m_model.WindowSize();
    // MenuPosition receives the work area as left, top, right, bottom, so the menu is kept inside
    // it rather than inside the whole screen.
    const UiPoint at = MenuPosition(UiPoint{cursor.x, cursor.y}, size,
                                    UiRect{work.left, work.top, work.right, work.bottom});
    ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, size.width, size.height, SWP_NOZORDER | SWP_NOACTIVATE);
    // Taken after the window has its final rectangle and before it is shown, over that same
    // rectangle.
    m_backdrop.Take(at.x, at.y, size.width, size.height);
    ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    // Taking the foreground is what lets a click elsewhere hide the menu.
    ::SetForegroundWindow(m_hWnd);
    m_shadow.Create(m_model.Margin(), 0);
    // Pending changes are dropped because Render below draws everything; otherwise the first timer
    // tick would draw a second time.
    m_model.TakeChanged();
    Render();
    SetTimer(kRefreshTimer, kRefreshMilliseconds);
}

void VoMenuDlg::Render() {
    const UiSize size = m_model.WindowSize();
    if (!m_image.Create(size.width, size.height)) return;  // the window keeps its last content
    m_model.Paint(m_image.View(), m_shadow,
                  [](const PixelView& dst, const UiRect& rect, const std::u16string& text, bool leftAligned,
                     ColorRef colour) {
                      Gdip::DrawText(dst, text, CFontSet::Font(kTextFont), colour, rect,
                                     leftAligned ? Gdip::TextLayout::LeftLine : Gdip::TextLayout::CentredLine);
                  });
    m_backdrop.Apply(m_image.View());
    RECT r{};
    ::GetWindowRect(m_hWnd, &r);
    m_image.PushToLayeredWindow(m_hWnd, r.left, r.top);
}

void VoMenuDlg::Refresh() {
    // TakeChanged runs first, so changes made while hidden are consumed without drawing.
    if (!m_model.TakeChanged().empty() && IsVisible()) Render();
}

void VoMenuDlg::HideMenu() {
    if (!IsVisible()) return;
    // The timer and mouse tracking stop before the dialog ends, so neither a refresh nor a late
    // leave acts on a hidden menu.
    KillTimer(kRefreshTimer);
    StopTracking();
    m_model.ClearHover();
    m_model.TakeChanged();  // the next showing starts from a drawn, unhovered state
    EndDialog(IDCANCEL);
    GiveOwnerTheForeground();
    m_image.Release();
    m_shadow.Release();
    m_backdrop.Release();
}

// A leave still pending from this showing must not hide the next one.
void VoMenuDlg::StopTracking() {
    if (!m_bTracking) return;
    m_bTracking = false;
    // TME_CANCEL with TME_LEAVE withdraws the leave request registered in OnMouseMove.
    TRACKMOUSEEVENT cancel{sizeof(cancel), TME_CANCEL | TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&cancel);
}

void VoMenuDlg::GiveOwnerTheForeground() const {
    if (m_owner && ::IsWindowVisible(m_owner)) ::SetForegroundWindow(m_owner);
}

void VoMenuDlg::OnTimer(UINT_PTR id) {
    if (id == kRefreshTimer) Refresh();
}

void VoMenuDlg::OnActivate(UINT state, HWND /*other*/) {
    // While a deferred action runs, its own dialog takes activation; without this check the menu
    // would hide under it.
    if (state == WA_INACTIVE && !m_bInAction) HideMenu();
}

void VoMenuDlg::OnMouseMove(UINT /*flags*/, POINT pt) {
    // Leave tracking is registered once per entry; the flag stops every move from registering
    // again.
    if (!m_bTracking) {
        TrackMouseLeave();
        m_bTracking = true;
    }
    m_model.HoverAt(UiPoint{pt.x, pt.y});
}

void VoMenuDlg::OnMouseLeave() {
    if (!m_bTracking) return;  // from an earlier showing
    m_bTracking = false;
    m_model.ClearHover();
    // While an action runs (its dialog is up) the foreground stays where it is.
    if (!m_bInAction) GiveOwnerTheForeground();
}

void VoMenuDlg::OnLButtonUp(UINT /*flags*/, POINT pt) {
    const int row = m_model.RowAt(UiPoint{pt.x, pt.y});
    // A negative row means the point lies outside all rows, for example in the margin.
    if (row < 0) {
        HideMenu();
        return;
    }
    Choose(row);
}

void VoMenuDlg::Choose(int row) {
    // A normal item hides the menu before its action runs; a deferred item keeps it shown during
    // the action, then hides it and hands the foreground back to the owner.
    if (!m_model.Item(row).deferHide) {
        HideMenu();
        if (m_action) m_action(row);
        return;
    }
    m_bInAction = true;
    if (m_action) m_action(row);
    HideMenu();
    GiveOwnerTheForeground();
    m_bInAction = false;
}

}  // namespace uikit
