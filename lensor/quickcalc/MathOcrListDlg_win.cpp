/*
 * Draws and drives the result list window: a topmost layered tool window whose whole picture is
 * rendered into an off-screen frame and pushed with PushToLayeredWindow on every Render. Mouse
 * moves only record hover state in the list widget. A 100 ms timer, running while the window is
 * shown, asks the widget what changed and renders only then, while presses, drags, the wheel and
 * selection render at once. Selection by the user is reported through onSelect, selection from the
 * owner is not, and the right-click menu copies or saves row texts.
 */
#include "MathOcrListDlg.h"

#include <windowsx.h>

#include <utility>
#include <vector>

#include "KoCommon/KoChar.h"
#include "KoCommon/Win32Wide.h"
#include "OcrTextBlock.h"
#include "OcrViewDlg.h"
#include "OcrViewInput.h"
#include "uikit/FontSet.h"
#include "uikit/Gdip.h"
#include "uikit/ShadowPlacement.h"
#include "uikit/UiScale.h"

using uikit::ColorRef;
using uikit::PixelView;
using uikit::Rgb;
using uikit::UiPoint;
using uikit::UiRect;

namespace {

constexpr ColorRef kBackground = Rgb(255, 255, 255);
constexpr ColorRef kSelectedRow = Rgb(215, 222, 229);
constexpr ColorRef kHoveredRow = Rgb(235, 243, 249);
constexpr ColorRef kText = Rgb(51, 51, 51);
constexpr ColorRef kRule = Rgb(229, 233, 237);
constexpr ColorRef kCloseGlyph = Rgb(120, 128, 136);
constexpr ColorRef kRightPlate = Rgb(27, 193, 131);
constexpr ColorRef kWrongPlate = Rgb(246, 111, 93);
constexpr ColorRef kThumb[] = {Rgb(185, 193, 199), Rgb(165, 172, 179), Rgb(145, 153, 159)};  // normal, hovered, pressed
constexpr ColorRef kShadow = Rgb(0, 0, 0);
constexpr int kTextFont = 1;   // of the shared font set
constexpr int kTitleFont = 2;
constexpr int kTitleIndent = 15;

// Full alpha, so the premultiplied value keeps the colour as given.
std::uint32_t Opaque(ColorRef colour) { return uikit::Premultiplied(colour, 255); }

enum ListCommand { ListCopy = 0, ListSave = 1 };

struct ListMenuItem {
    const char16_t* text;
    int icon;        // at the unscaled icon size
    int scaledIcon;  // resized for every other size
};

constexpr ListMenuItem kMenu[] = {{u"复制", 240, 640}, {u"保存文件", 242, 642}};

}  // namespace

// The scale is read once here; the metrics and the shadow width follow it, not later scale
// changes.
CMathOcrListDlg::CMathOcrListDlg(HWND owner, std::function<void(int)> onSelect)
    : m_owner(owner),
      m_onSelect(std::move(onSelect)),
      m_scale(uikit::UiScale::Current()),
      m_model(quickcalc::ListMetrics::At([](int n) { return uikit::UiScale::Sized(n); })) {}

CMathOcrListDlg::~CMathOcrListDlg() = default;

bool CMathOcrListDlg::Create() {
    if (!CKoDialog::Create(kTemplate, nullptr)) return false;
    HideList();
    return true;
}

BOOL CMathOcrListDlg::OnInitDialog() {
    uikit::Gdip::Startup();
    // Layered so that Render can push a per-pixel frame; a tool window stays off the taskbar.
    const LONG_PTR exStyle = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED | WS_EX_TOOLWINDOW);
    ::SetWindowTextW(m_hWnd, AsWide(u"速算识别结果"));
    // Sized from the model now; SWP_NOMOVE leaves the position to ShowBeside.
    const uikit::UiSize size = m_model.Size();
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, size.width, size.height, SWP_NOACTIVATE | SWP_NOMOVE);
    LoadArt();
    BuildMenu();
    m_pShadow = std::make_unique<uikit::CKoShadowDlg>(m_hWnd, uikit::ShadowPlacement::WidthAt(m_scale), kShadow);
    m_pShadow->SetOwnerSize(size.width, size.height);
    // A shadow that fails to create is dropped, and every later use checks for null.
    if (!m_pShadow->Create()) m_pShadow.reset();
    return TRUE;
}

void CMathOcrListDlg::LoadArt() {
    const int size = uikit::UiScale::Sized(21);
    // Above scale 1 the other resource pair is used; both are drawn at 21 scaled pixels.
    const bool scaled = m_scale > 1.0;
    m_rightMark = uikit::Gdip::PngOnDisc(scaled ? 717 : 317, size, kRightPlate);
    m_wrongMark = uikit::Gdip::PngOnDisc(scaled ? 709 : 309, size, kWrongPlate);
}

void CMathOcrListDlg::BuildMenu() {
    const int iconSize = uikit::UiScale::Sized(16);
    m_menu.CreateMenu(m_hWnd, [this](int command) { OnMenu(command); }, uikit::UiScale::Sized(110), 2,
                      uikit::UiScale::Sized(30));
    m_menu.SetTextPlacement(true, uikit::UiScale::Sized(40));
    for (int i = 0; i < 2; ++i) {
        const ListMenuItem& item = kMenu[i];
        const int resource = m_scale > 1.0 ? item.scaledIcon : item.icon;
        m_menu.SetItem(i, uikit::Tinted(uikit::Gdip::LoadPng(resource, iconSize, iconSize), kText), item.text, false);
    }
}

void CMathOcrListDlg::OnMenu(int command) {
    const int selected = m_model.List().Selected();
    const std::vector<quickcalc::ListRow>& rows = m_model.Rows();
    // Selected may be -1 or past the rows, and then the copy command does nothing.
    if (command == ListCopy && selected >= 0 && selected < static_cast<int>(rows.size()))
        KoChar::KoCopyToClipboard(m_hWnd, rows[selected].strText);
    // Rows are saved in list order; with no rows nothing is saved.
    if (command == ListSave && !rows.empty()) {
        std::vector<std::u16string> texts;
        for (const quickcalc::ListRow& row : rows) texts.push_back(row.strText);
        SaveTextFile(m_hWnd, recognize::TextFileContents(texts));
    }
}

void CMathOcrListDlg::AddRow(const std::u16string& text, bool right, bool last) {
    m_model.AddRow(text, right, last);
    // Only the last row changes what is drawn, and a hidden window is rendered later by
    // ShowBeside.
    if (last && IsVisible()) Render();
}

void CMathOcrListDlg::SelectRow(int index) {
    // Unlike SelectByUser this does not call onSelect, so a selection coming from the owner is not
    // sent back to it.
    if (m_model.List().SelectAndReveal(index) && IsVisible()) Render();
}

void CMathOcrListDlg::ShowBeside() {
    RECT owner{};
    ::GetWindowRect(m_owner, &owner);
    // The screen size is the primary screen's, from SM_CXSCREEN and SM_CYSCREEN.
    const UiPoint at = quickcalc::PlaceListBeside(
        {owner.left, owner.top, owner.right, owner.bottom}, uikit::ShadowPlacement::WidthAt(m_scale),
        {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}, m_model.Size());
    ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Rendered after the move, since Render pushes the frame at the window's current position.
    Render();
    // The hover timer runs only while the list is shown; HideList kills it.
    SetTimer(kHoverTimer, kHoverMilliseconds);
    if (m_pShadow) m_pShadow->Follow();
}

void CMathOcrListDlg::HideList() {
    KillTimer(kHoverTimer);
    m_bCloseHot = m_bCloseArmed = m_bInside = false;
    // A point outside every slot clears the widget's hover, so no stale highlight shows on the
    // next ShowBeside.
    m_model.List().HitTest({-1, -1});
    m_menu.HideMenu();
    EndDialog(IDCANCEL);
}

void CMathOcrListDlg::OnTimer(UINT_PTR id) {
    if (id == kHoverTimer) Refresh();
}

void CMathOcrListDlg::Refresh() {
    std::vector<int> rows;
    std::vector<UiRect> bars;
    m_model.List().CollectChanged(m_bInside, rows, bars);
    // Only whether anything changed is used: any changed slot or bar, or a close-button hover that
    // differs from the drawn one, redraws the whole frame.
    if (rows.empty() && bars.empty() && m_bCloseHot == m_bCloseDrawnHot) return;
    Render();
}

void CMathOcrListDlg::Render() {
    const uikit::UiSize size = m_model.Size();
    // Nothing is drawn before the window exists or when the frame can't be allocated.
    if (!m_hWnd || !m_frame.Create(size.width, size.height)) return;
    const PixelView frame = m_frame.View();
    uikit::FillRect(frame, frame.Bounds(), Opaque(kBackground));
    PaintHeader(frame);
    for (int slot = 0; slot < quickcalc::CMathOcrList::kVisibleRows; ++slot) PaintRow(frame, slot);
    if (m_model.Scrolls()) PaintScrollBar(frame);
    const UiRect summary = m_model.SummaryRect();
    uikit::FillRect(frame, {summary.left, summary.top, summary.right, summary.top + 1}, Opaque(kRule));
    uikit::Gdip::DrawText(frame, m_model.Summary(), uikit::CFontSet::Font(kTextFont), kText, summary,
                          uikit::Gdip::TextLayout::CentredLine);
    // Refresh compares against this to see whether the close button needs drawing again.
    m_bCloseDrawnHot = m_bCloseHot;
    RECT r{};
    ::GetWindowRect(m_hWnd, &r);
    m_frame.PushToLayeredWindow(m_hWnd, r.left, r.top);
}

void CMathOcrListDlg::PaintHeader(const PixelView& frame) {
    const UiRect header = m_model.HeaderRect();
    uikit::FillRect(frame, {header.left, header.bottom - 1, header.right, header.bottom}, Opaque(kRule));
    uikit::Gdip::DrawText(frame, u"速算识别结果", uikit::CFontSet::Font(kTitleFont), kText,
                          {header.left + uikit::UiScale::Round(kTitleIndent), header.top, header.right, header.bottom},
                          uikit::Gdip::TextLayout::LeftLine);
    const UiRect close = m_model.CloseRect();
    if (m_bCloseHot) uikit::FillRect(frame, close, Opaque(kHoveredRow));
    // The cross keeps the middle third: a 33-pixel button gets an inset of 11 and an 11-pixel
    // cross.
    const int inset = close.Width() / 3;
    uikit::BlendCross(frame, {close.left + inset, close.top + inset, close.right - inset, close.bottom - inset},
                      1.5 * m_scale, Opaque(kCloseGlyph));
}

void CMathOcrListDlg::PaintRow(const PixelView& frame, int slot) {
    const quickcalc::ListRow* row = m_model.RowInSlot(slot);
    if (!row) return;
    const uikit::VoListUI& list = m_model.List();
    const int index = list.FirstVisible() + slot;
    // While the list scrolls, the highlight uses the slot rectangle that leaves the bar free.
    const UiRect& rect = m_model.Scrolls() ? list.Slots()[slot].noBar : list.Slots()[slot].full;
    if (index == list.Selected()) uikit::FillRect(frame, rect, Opaque(kSelectedRow));
    else if (list.Hover() == slot) uikit::FillRect(frame, rect, Opaque(kHoveredRow));
    HFONT font = uikit::CFontSet::Font(kTextFont);
    uikit::Gdip::DrawText(frame, row->strNumber, font, kText, m_model.NumberRect(slot),
                          uikit::Gdip::TextLayout::CentredLine);
    const UiRect text = m_model.TextRect(slot);
    // Shortened to the text column's width, measured with the font it is drawn in.
    const std::u16string shown = recognize::EllipsizedLine(
        row->strText, text.Width(), [font](const std::u16string& line) { return uikit::Gdip::MeasureLineWidth(line, font); });
    uikit::Gdip::DrawText(frame, shown, font, kText, text, uikit::Gdip::TextLayout::LeftLine);
    const UiRect mark = m_model.MarkRect(slot);
    uikit::BlendStretched(frame, mark, row->bRight ? m_rightMark : m_wrongMark);
}

void CMathOcrListDlg::PaintScrollBar(const PixelView& frame) {
    const uikit::VoListUI& list = m_model.List();
    const int state = list.ThumbPressed() ? 2 : list.ScrollHover() == uikit::ScrollBarUI::kThumb ? 1 : 0;
    const UiRect thumb = list.ScrollBar().Thumb();
    // A radius of half the thumb's width rounds its ends fully.
    uikit::BlendRoundRect(frame, thumb, thumb.Width() / 2.0, Opaque(kThumb[state]));
}

void CMathOcrListDlg::OnMouseMove(UINT /*flags*/, POINT pt) {
    // Leave tracking is requested once per stay; OnMouseLeave clears the flag so the next entry
    // asks again.
    if (!m_bTracking) {
        TrackMouseLeave();
        m_bTracking = true;
    }
    m_bInside = true;
    uikit::VoListUI& list = m_model.List();
    // During a thumb drag only the drag moves, rendering at once instead of waiting for the timer.
    if (list.ThumbPressed()) {
        if (list.DragThumbTo(pt.y)) Render();
        return;
    }
    // Hover is only recorded here; the timer renders it.
    m_bCloseHot = m_model.CloseRect().Contains({pt.x, pt.y});
    list.HitTest({pt.x, pt.y});
}

void CMathOcrListDlg::OnMouseLeave() {
    m_bTracking = m_bInside = m_bCloseHot = false;
    m_model.List().HitTest({-1, -1});
}

void CMathOcrListDlg::OnLButtonDown(UINT /*flags*/, POINT pt) {
    const UiPoint p{pt.x, pt.y};
    uikit::VoListUI& list = m_model.List();
    // A press on the close button only arms it; OnLButtonUp closes when the release lands there
    // too.
    m_bCloseArmed = m_model.CloseRect().Contains(p);
    if (m_bCloseArmed) return;
    if (!list.ListRect().Contains(p)) {
        // The header and the summary move the window like a caption.
        ::PostMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pt.x, pt.y));
        return;
    }
    list.HitTest(p);
    // Only a press on the thumb starts a drag; capture keeps moves and the release coming while
    // the cursor is outside the window.
    if (list.OnButtonDown(pt.y) == uikit::kListHitScrollBar) {
        if (list.ScrollHover() == uikit::ScrollBarUI::kThumb) {
            list.BeginThumbDrag(pt.y);
            ::SetCapture(m_hWnd);
        }
    }
    Render();
}

void CMathOcrListDlg::OnLButtonUp(UINT /*flags*/, POINT pt) {
    const UiPoint p{pt.x, pt.y};
    uikit::VoListUI& list = m_model.List();
    // Ending a drag selects nothing, even over a row.
    if (list.ThumbPressed()) {
        list.EndThumbDrag();
        ::ReleaseCapture();
        Render();
        return;
    }
    // The close button needs both the press and the release on it.
    const bool close = m_bCloseArmed && m_model.CloseRect().Contains(p);
    m_bCloseArmed = false;
    if (close) {
        HideList();
        return;
    }
    const int slot = list.HitTest(p);
    // Rows are selected on release, and only when the slot holds a row.
    if (slot >= 0 && m_model.RowInSlot(slot)) SelectByUser(list.FirstVisible() + slot);
}

void CMathOcrListDlg::OnRightButtonUp(POINT pt) {
    const int slot = m_model.List().HitTest({pt.x, pt.y});
    // A right click on an empty slot or outside the rows shows no menu; otherwise the row is
    // selected first, so the copy command acts on it.
    if (slot < 0 || !m_model.RowInSlot(slot)) return;
    SelectByUser(m_model.List().FirstVisible() + slot);
    m_menu.ShowAtCursor();
}

void CMathOcrListDlg::SelectByUser(int index) {
    m_model.List().Select(index);
    Render();
    // The owner gets the absolute row index, not the slot.
    if (m_onSelect) m_onSelect(index);
}

bool CMathOcrListDlg::OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& /*result*/) {
    switch (message) {
        case WM_RBUTTONUP: OnRightButtonUp({GET_X_LPARAM(lp), GET_Y_LPARAM(lp)}); return true;
        case WM_MOUSEWHEEL:
            // Rendered only when the wheel actually scrolled.
            if (m_model.List().ScrollByWheel(GET_WHEEL_DELTA_WPARAM(wp))) Render();
            return true;
        case WM_MOVE:
            // Returning false leaves WM_MOVE to default handling; the shadow just follows.
            if (m_pShadow) m_pShadow->Follow();
            return false;
        default: return false;
    }
}
