/*
 * Drives the capture overlay. OnInitDialog grabs the virtual screen into m_frozen and builds the
 * controller and the renderer. Input handlers pass each event to the controller, and Flush renders
 * only the damage the controller reports into m_frame, invalidates those boxes, and paints at
 * once. An EndRequest returned from a click goes to Run, which picks an ending. Close sets
 * m_bClosed, so every later handler returns early. m_bBusy keeps deactivation and the activate
 * timer from acting while a save dialog or a receiving window has taken over.
 */
#include "VoScreenshotDlg.h"

#include <array>
#include <utility>

#include "CAnnotationList.h"
#include "CToolPanels.h"
#include "CaptureEndings.h"
#include "GdiTextRasteriser.h"
#include "ImageExport.h"
#include "KoCommon/EnvironmentMonitor.h"
#include "KoCommon/KoUI.h"
#include "KoCommon/VoTime.h"
#include "SaveDialog.h"
#include "ScreenGrab.h"
#include "TextEditBox.h"
#include "uikit/FontSet.h"
#include "uikit/Gdip.h"
#include "uikit/UiScale.h"
#include "KoCommon/Win32Wide.h"

using namespace capture;

namespace {

constexpr int kFont = 1;  // the shared font for labels, tooltips and the magnifier
constexpr int kTextToolFont = 3;  // the shared font whose height the text sizes multiply
// LoadIcon uses the normal resource only at exactly this size; any other size loads the scaled
// resource resized to that size.
constexpr int kIconSize = 19;     // the artwork's own size; larger scales resize the 38-pixel version
constexpr int kThicknessGlyphs = 410, kMosaicGlyphs = 413, kTextSizeGlyphs = 416, kStyleGlyphs = 419;
constexpr int kScaledGlyphOffset = 400;
constexpr int kBadgeResource = 848;
constexpr int kBadgeAlpha = 153;
constexpr KoUI::KoTrayParams kStickyToast = static_cast<KoUI::KoTrayParams>(3);
// A private message, handled in OnMessage, that loads the artwork.
constexpr UINT kLoadArtMessage = WM_APP + 1;

CaptureHandOvers& HandOvers() {
    // Empty until SetHandOvers is called; an empty std::function tests false, and the endings that
    // find it empty close with exit.
    static CaptureHandOvers handOvers;
    return handOvers;
}

// The folder of the last save in this process.
std::u16string& LastSaveFolder() {
    // Separate from the preview window's folder.
    static std::u16string folder;
    return folder;
}

LPCWSTR CursorResource(CursorShape shape) {
    switch (shape) {
        case CursorShape::Cross: return IDC_CROSS;
        case CursorShape::SizeAll: return IDC_SIZEALL;
        case CursorShape::SizeNWSE: return IDC_SIZENWSE;
        case CursorShape::SizeNESW: return IDC_SIZENESW;
        case CursorShape::SizeWE: return IDC_SIZEWE;
        case CursorShape::SizeNS: return IDC_SIZENS;
        // Arrow, and any value not listed, falls through to the standard arrow.
        case CursorShape::Arrow: break;
    }
    return IDC_ARROW;
}

Point ToPoint(POINT pt) { return {pt.x, pt.y}; }

// The drawing tools and their choices, made with the first overlay and kept
// for the process, so that the settings file is read once.
annotate::CShotToolSet& Tools() {
    // Built on the first call with the UI scale and font height of that moment; later overlays
    // reuse it unchanged.
    static annotate::CShotToolSet tools(uikit::UiScale::Current(), uikit::CFontSet::Height(kTextToolFont));
    return tools;
}

uikit::PixelImage LoadIcon(int normal, int scaled, int size) {
    return size == kIconSize ? uikit::Gdip::LoadPng(normal) : uikit::Gdip::LoadPng(scaled, size, size);
}

// Loads N consecutive resources. For example, with first 410, glyph i comes from 410 + i at the
// artwork size, or from 810 + i at any other size.
template <std::size_t N>
void LoadGlyphs(std::array<uikit::PixelImage, N>& glyphs, int first, int size) {
    for (std::size_t i = 0; i < N; ++i) {
        const int id = first + static_cast<int>(i);
        glyphs[i] = LoadIcon(id, id + kScaledGlyphOffset, size);
    }
}

// The badge: white, at 60 % of the artwork's opacity.
uikit::PixelImage WhiteBadge(int size) {
    return uikit::Tinted(uikit::Gdip::LoadPng(kBadgeResource, size, size), uikit::Rgb(255, 255, 255), kBadgeAlpha);
}

}  // namespace

class CVoScreenshotDlg::TextPainter : public ITextPainter {
public:
    void DrawText(const uikit::PixelView& target, const uikit::UiRect& rect, const std::u16string& text,
                  uikit::ColorRef colour) override {
        // Every label is drawn with the shared label font, centred on one line inside the
        // rectangle.
        uikit::Gdip::DrawText(target, text, uikit::CFontSet::Font(kFont), colour, rect,
                              uikit::Gdip::TextLayout::CentredLine);
    }
};

// The painter exists from construction, because OnInitDialog hands the renderer a reference to it.
CVoScreenshotDlg::CVoScreenshotDlg() : m_pText(std::make_unique<TextPainter>()) {}

CVoScreenshotDlg::~CVoScreenshotDlg() = default;

void CVoScreenshotDlg::SetHandOvers(CaptureHandOvers handOvers) { HandOvers() = std::move(handOvers); }

BOOL CVoScreenshotDlg::OnInitDialog() {
    uikit::Gdip::Startup();
    m_screen = VirtualScreen();
    // The overlay's own coordinates start at (0, 0) at the virtual screen's corner.
    const Size size{m_screen.Width(), m_screen.Height()};
    LayoutMetrics metrics = LayoutMetrics::At(uikit::UiScale::Current());
    // The magnifier caption width is the measured width of RgbText's text for white, plus the
    // tooltip padding on both sides.
    metrics.magnifierCaptionWidth =
        uikit::Gdip::MeasureLineWidth(RgbText(0xFFFFFF), uikit::CFontSet::Font(kFont)) + 2 * metrics.tooltipPadX;

    // Tooltip sizes are measured before the controller is built, because it takes them for its
    // layout.
    std::array<Size, kButtonCount> tooltips;
    for (int i = 0; i < kButtonCount; ++i)
        tooltips[i] = {uikit::Gdip::MeasureLineWidth(kToolbarButtons[i].tooltip, uikit::CFontSet::Font(kFont)),
                       uikit::CFontSet::Height(kFont)};

    // The screen is grabbed first: the renderer and the annotations are built over m_frozen's
    // view.
    GrabScreen(m_screen, m_frozen);
    m_frame.Create(size.width, size.height);
    m_pCandidates = std::make_unique<CCandidateList>(EnumerateCandidates(m_screen));

    // Until the mouse moves: the middle half of the primary monitor.
    const int cx = ::GetSystemMetrics(SM_CXSCREEN), cy = ::GetSystemMetrics(SM_CYSCREEN);
    // Example: on a 1920 by 1080 primary monitor this is 480,270 to 1440,810 on the screen; if the
    // virtual screen starts at -1920, it becomes 2400,270 to 3360,810 in overlay coordinates.
    const Region initial = Region{cx / 4, cy / 4, cx * 3 / 4, cy * 3 / 4}.Offset(-m_screen.left, -m_screen.top);
    // The annotations and panels must exist before the controller and renderer, which take
    // pointers to them.
    MakeTools();
    m_pController = std::make_unique<CCaptureController>(*m_pCandidates, metrics, size, tooltips, initial,
                                                         m_pAnnotations.get(), m_pPanels.get());
    // The renderer reads m_art by reference, so the icons LoadArt fills in later show up without
    // rebuilding it.
    m_pRenderer = std::make_unique<CCaptureRenderer>(m_frozen.View(), m_art, *m_pText, m_pAnnotations.get(),
                                                     m_pPanels.get());

    // The first frame needs no artwork: it is decoded once that frame is on
    // screen, before any input is handled (posted messages come first).
    ::PostMessageW(m_hWnd, kLoadArtMessage, 0, 0);
    ::SetWindowTextW(m_hWnd, AsWide(u"Lensor 截图"));
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, m_screen.left, m_screen.top, size.width, size.height, SWP_NOACTIVATE);
    return TRUE;
}

void CVoScreenshotDlg::LoadArt() {
    // Metrics are taken again at the current scale, so the icon and badge sizes match the layout.
    const LayoutMetrics metrics = LayoutMetrics::At(uikit::UiScale::Current());
    m_art.badge = WhiteBadge(metrics.badge);
    for (int i = 0; i < kButtonCount; ++i)
        m_art.icons[i] = LoadIcon(kToolbarButtons[i].icon, kToolbarButtons[i].scaledIcon, metrics.iconSize);
    annotate::PanelArt art;
    LoadGlyphs(art.thickness, kThicknessGlyphs, metrics.iconSize);
    LoadGlyphs(art.mosaic, kMosaicGlyphs, metrics.iconSize);
    LoadGlyphs(art.textSize, kTextSizeGlyphs, metrics.iconSize);
    LoadGlyphs(art.style, kStyleGlyphs, metrics.iconSize);
    // The panels get their glyphs only here; until this runs they hold the empty art given in
    // MakeTools.
    m_pPanels->SetArt(std::move(art));
}

void CVoScreenshotDlg::MakeTools() {
    // Static, so the pointer handed to each new annotation list stays valid across overlays.
    static const annotate::CGdiTextRasteriser glyphs;
    annotate::CShotToolSet& tools = Tools();
    // Only the first overlay reads the settings file.
    tools.LoadOnce(annotate::kShotSettingsFile);
    // The edit box is bound to m_frame, which OnInitDialog has already created.
    m_pEditBox = std::make_unique<annotate::CTextEditBox>(m_hWnd, m_frame);
    m_pAnnotations = std::make_unique<annotate::CAnnotationList>(tools, m_frozen.View());
    m_pAnnotations->SetTextHandlers(m_pEditBox.get(), &glyphs);
    m_pPanels = std::make_unique<annotate::CToolPanels>(tools, annotate::PanelArt{});  // glyphs come with LoadArt
}

void CVoScreenshotDlg::Render() {
    if (m_bClosed || m_frame.IsEmpty()) return;
    // A full render covers everything, so any pending damage is taken and dropped, and the next
    // Flush does not draw it again.
    m_pController->TakeDamage();
    m_pRenderer->Render(m_frame.View(), *m_pController);
    m_pEditBox->FrameChanged();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    ::UpdateWindow(m_hWnd);
}

void CVoScreenshotDlg::Flush() {
    if (m_bClosed || m_frame.IsEmpty()) return;
    const Damage damage = m_pController->TakeDamage();
    // Nothing changed, so nothing is drawn or invalidated.
    if (damage.Empty()) return;
    m_pRenderer->Render(m_frame.View(), *m_pController, damage);
    m_pEditBox->FrameChanged();
    // Full damage invalidates the whole window; otherwise only the changed boxes are repainted.
    if (damage.full) {
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
    } else {
        for (const Box& box : damage.boxes) {
            const RECT rect{box.x, box.y, box.Right(), box.Bottom()};
            ::InvalidateRect(m_hWnd, &rect, FALSE);
        }
    }
    ::UpdateWindow(m_hWnd);
}

void CVoScreenshotDlg::Paint() { m_frame.PaintWindow(m_hWnd); }

HBRUSH CVoScreenshotDlg::OnCtlColor(HDC dc, HWND control, UINT) {
    // Only the text tool's edit box gets a colour here; a null brush leaves other controls to
    // their default.
    return m_pEditBox && control == m_pEditBox->Handle() ? m_pEditBox->Colour(dc) : nullptr;
}

bool CVoScreenshotDlg::OnMessage(UINT message, WPARAM, LPARAM lp, LRESULT& result) {
    switch (message) {
        case kLoadArtMessage:
            LoadArt();
            Render();
            result = 0;
            return true;
        case WM_PAINT:
            Paint();
            result = 0;
            return true;
        case WM_ERASEBKGND:
            result = 1;  // the frame covers everything
            return true;
        case WM_SETCURSOR: {
            // Outside the client area, or before the controller exists, the default cursor
            // handling runs.
            if (LOWORD(lp) != HTCLIENT || !m_pController) return false;
            POINT pt;
            ::GetCursorPos(&pt);
            ::ScreenToClient(m_hWnd, &pt);
            ::SetCursor(::LoadCursorW(nullptr, CursorResource(m_pController->Cursor(ToPoint(pt)))));
            // TRUE tells the system that the cursor has been set, so it does not reset it.
            result = TRUE;
            return true;
        }
        default: return false;
    }
}

void CVoScreenshotDlg::OnTimer(UINT_PTR id) {
    if (m_bClosed) return;
    if (id == kHoverTimer) {
        m_pController->RefreshHover();
        Flush();
    } else if (id == kTextTimer) {
        // A one-shot timer: it is killed first, so it does not fire again.
        KillTimer(kTextTimer);
        m_pEditBox->Refresh();
    } else if (id == kActivateTimer && !m_bBusy) {
        ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
        ::SetForegroundWindow(m_hWnd);
    }
}

void CVoScreenshotDlg::OnActivate(UINT state, HWND) {
    // Losing activation ends the whole process; this does not happen while busy, after closing, or
    // before the window is shown.
    if (state == WA_INACTIVE && !m_bBusy && !m_bClosed && IsVisible()) Close(true);
}

void CVoScreenshotDlg::OnMouseMove(UINT, POINT pt) {
    if (m_bClosed) return;
    // Tracking is renewed on each move, so WM_MOUSELEAVE arrives once the cursor leaves.
    TrackMouseLeave();
    m_pController->MouseMove(ToPoint(pt));
    Flush();
}

void CVoScreenshotDlg::OnMouseLeave() {
    if (!m_bClosed) m_pController->MouseLeave();
}

void CVoScreenshotDlg::OnLButtonDown(UINT, POINT pt) {
    if (m_bClosed) return;
    ::SetCapture(m_hWnd);
    m_pController->LeftDown(ToPoint(pt));
    Flush();
}

void CVoScreenshotDlg::OnLButtonUp(UINT, POINT pt) {
    if (m_bClosed) return;
    ::ReleaseCapture();
    const EndRequest request = m_pController->LeftUp(ToPoint(pt));
    // The last state is drawn before the ending runs, because most endings close the overlay.
    Flush();
    Run(request);
}

void CVoScreenshotDlg::OnLButtonDblClk(UINT, POINT pt) {
    if (m_bClosed) return;
    const EndRequest request = m_pController->DoubleClick(ToPoint(pt));
    // Only a double click that ends nothing counts as a new press; otherwise the capture would be
    // left set after the overlay closes.
    if (request.ending == Ending::None) ::SetCapture(m_hWnd);  // a press: its release follows
    Flush();
    Run(request);
}

void CVoScreenshotDlg::OnRButtonDown(UINT, POINT) {
    // A right click anywhere on the overlay ends the process.
    if (!m_bClosed) Close(true);
}

bool CVoScreenshotDlg::PreTranslateMessage(MSG& msg) {
    if (m_bClosed) return false;
    // A right press aimed at any child window ends the overlay as well.
    if (msg.message == WM_RBUTTONDOWN && msg.hwnd != m_hWnd) {
        Close(true);  // over the text tool's edit box too, instead of its context menu
        return true;
    }
    if (msg.message != WM_KEYDOWN) return false;
    const bool textTool = m_pController && m_pController->Tool() == annotate::kToolText;
    const WPARAM key = msg.wParam;
    // Enter ends the overlay only when the text tool is not active; with the text tool it reaches
    // the edit box.
    if (key == VK_ESCAPE || key == VK_TAB || (key == VK_RETURN && !textTool)) {
        Close(true);
    } else if (textTool && (key < VK_LEFT || key > VK_DOWN)) {
        // The edit box is drawn again once the key has changed it.
        KillTimer(kTextTimer);
        SetTimer(kTextTimer, 1);
    }
    return false;
}

void CVoScreenshotDlg::Run(const EndRequest& request) {
    switch (request.ending) {
        case Ending::Finish: Finish(); break;
        case Ending::Save: Save(); break;
        case Ending::Preview: Preview(); break;
        case Ending::Recognize: Recognize(request.kind); break;
        case Ending::Cancel: Close(true); break;
        case Ending::None: break;
    }
}

POINT CVoScreenshotDlg::ScreenTopLeft() const {
    const Region& s = m_pController->Selection();
    // Example: selection left 100 on a virtual screen starting at -1920 gives a screen x of -1820.
    return {s.left + m_screen.left, s.top + m_screen.top};
}

void CVoScreenshotDlg::Finish() {
    // The selection is rendered before Close releases m_frozen and m_frame.
    const uikit::PixelImage image = m_pRenderer->RenderSelection(m_pController->Selection());
    const bool copied = CopyToClipboard(image, m_hWnd);
    Close(true);
    // The toast is shown after the overlay has gone.
    KoUI::Warning(copied ? u"图片复制成功" : u"图片复制失败", copied ? KoUI::KoTrayParams_Transient : kStickyToast);
}

void CVoScreenshotDlg::Save() {
    // Busy while the modal dialog is open, so its taking the activation does not close the
    // overlay.
    m_bBusy = true;
    const std::u16string chosen =
        AskPngPath(m_hWnd, LastSaveFolder(), DefaultSaveName(VoTime::GetTime_20200101235959()));
    if (m_bClosed) return;  // the exit ended the dialog
    if (chosen.empty()) {
        m_bBusy = false;
        return;
    }
    LastSaveFolder() = FolderOf(chosen);
    // Rendered before Close releases the buffers; the folder is remembered even if the write
    // fails.
    const bool written = WritePng(m_pRenderer->RenderSelection(m_pController->Selection()), PngPath(chosen));
    Close(true);
    if (!written) KoUI::Warning(u"图片保存失败", kStickyToast);
}

void CVoScreenshotDlg::Recognize(int kind) {
    // A refusal shows a sticky toast and ends the process, and so does a missing receiver.
    const char16_t* refusal = RecognitionRefusal(CEnvironmentMonitor::CheckNet(false), m_pController->Selection());
    if (refusal) KoUI::Warning(refusal, kStickyToast);
    if (refusal || !HandOvers().recognize) {
        Close(true);
        return;
    }
    // The corner is read into a local first, so the call does not depend on the order in which its
    // arguments are evaluated.
    const POINT corner = ScreenTopLeft();
    HandOvers().recognize(kind, TakeSelection(), corner);
}

void CVoScreenshotDlg::Preview() {
    if (!HandOvers().preview) {
        Close(true);
        return;
    }
    const POINT corner = ScreenTopLeft();
    HandOvers().preview(TakeSelection(), corner);
}

uikit::PixelImage CVoScreenshotDlg::TakeSelection() {
    uikit::PixelImage image = m_pRenderer->RenderSelection(m_pController->Selection());
    // Busy is set before Close, so the overlay's losing the activation to the receiving window
    // does not end the process.
    m_bBusy = true;
    // Without exit: the receiving window keeps the process running.
    Close(false);
    return image;
}

void CVoScreenshotDlg::Close(bool exit) {
    // Only the first call acts; later calls return at once.
    if (m_bClosed) return;
    m_bClosed = true;
    KillTimer(kActivateTimer);
    KillTimer(kHoverTimer);
    KillTimer(kTextTimer);
    ::ReleaseCapture();
    if (m_pEditBox) m_pEditBox->CloseEditBox();
    EndDialog(IDCANCEL);
    m_frozen.Release();
    // Released buffers make Render and Flush return early from here on.
    m_frame.Release();
    if (exit) KoUI::MainMenu(KoUI::MainMenu_Exit);
}
