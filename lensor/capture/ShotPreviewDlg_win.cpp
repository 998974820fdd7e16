/*
 * Shows one finished capture as a floating, topmost, layered window. SetImage stores the picture
 * and its corner, Create builds the window, and OnInitDialog gives it its taskbar style, menu,
 * position and halo. Render then blends the picture into m_frame and pushes that to the layered
 * window. Input comes back through OnLButtonDown for dragging, OnMessage for the menu, halo
 * tracking and settings changes, and OnMenu, which dispatches the menu commands. The halo is an
 * owned CKoShadowDlg that exists only while it is switched on, so every use checks m_pShadow
 * first.
 */
#include "ShotPreviewDlg.h"

#include <string>
#include <utility>

#include "CaptureEndings.h"
#include "ImageExport.h"
#include "KoCommon/KoUI.h"
#include "KoCommon/VoTime.h"
#include "PreviewMenu.h"
#include "SaveDialog.h"
#include "uikit/Gdip.h"
#include "uikit/ShadowPlacement.h"
#include "uikit/UiScale.h"
#include "KoCommon/Win32Wide.h"

using namespace capture;

namespace {

constexpr int kProgramIcon = 128;

// The folder of the last picture saved from a preview in this process (the
// overlay remembers its own).
std::u16string& LastSaveFolder() {
    // A function-local static: empty until the first save, then shared by every preview for the
    // rest of the process.
    static std::u16string folder;
    return folder;
}

}  // namespace

CShotPreviewDlg::CShotPreviewDlg() = default;

CShotPreviewDlg::~CShotPreviewDlg() = default;

void CShotPreviewDlg::SetImage(uikit::PixelImage image, POINT screenTopLeft) {
    m_image = std::move(image);
    m_topLeft = screenTopLeft;
    // An empty image leaves the previous size, which is 320 by 180 on a new dialog; OnInitDialog
    // then ends the dialog anyway.
    if (!m_image.IsEmpty()) m_size = SIZE{m_image.Width(), m_image.Height()};
}

bool CShotPreviewDlg::Create() { return CKoDialog::Create(kTemplate, nullptr); }

BOOL CShotPreviewDlg::OnInitDialog() {
    // Without a picture there is nothing to show, so the window ends before any style, menu or
    // halo is set up.
    if (m_image.IsEmpty()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    uikit::Gdip::Startup();
    // The same icon is sent for both the big and the small icon slots.
    HICON icon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIcon));
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    // A taskbar button, from which the preview can be minimised and restored.
    const LONG_PTR exStyle = ::GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE);
    ::SetWindowLongPtrW(m_hWnd, GWL_EXSTYLE, (exStyle & ~WS_EX_TOOLWINDOW) | WS_EX_APPWINDOW | WS_EX_LAYERED);
    ::SetWindowLongPtrW(m_hWnd, GWL_STYLE, ::GetWindowLongPtrW(m_hWnd, GWL_STYLE) | WS_MINIMIZEBOX);

    // The menu is built before the window is placed and the halo is created, so a right click can
    // be handled as soon as the window is shown.
    BuildMenu();
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, m_topLeft.x, m_topLeft.y, m_size.cx, m_size.cy,
                   SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ::SetWindowTextW(m_hWnd, AsWide(u"截图预览"));
    // Created last, so that the halo picks up the final size and position set above.
    CreateShadow();
    return TRUE;
}

void CShotPreviewDlg::BuildMenu() {
    // Item size, text indent and icon size all come from the current UI scale.
    const PreviewMenuMetrics metrics = PreviewMenuMetrics::At(uikit::UiScale::Current());
    m_menu.CreateMenu(m_hWnd, [this](int command) { OnMenu(command); }, metrics.itemWidth,
                      static_cast<int>(kPreviewMenu.size()), metrics.itemHeight);
    m_menu.SetTextPlacement(true, metrics.textIndent);
    for (int i = 0; i < static_cast<int>(kPreviewMenu.size()); ++i) {
        const PreviewMenuItem& item = kPreviewMenu[i];
        const uikit::PixelImage art =
            uikit::Gdip::LoadPng(metrics.IconResource(item), metrics.iconSize, metrics.iconSize);
        // Each icon is tinted with its item's own colour; the item index follows the order of
        // kPreviewMenu.
        m_menu.SetItem(i, uikit::Tinted(art, item.colour), item.text, item.deferHide);
    }
}

void CShotPreviewDlg::CreateShadow() {
    // The halo width follows the current UI scale.
    const int s = uikit::ShadowPlacement::WidthAt(uikit::UiScale::Current());
    m_pShadow = std::make_unique<uikit::CKoShadowDlg>(m_hWnd, s, kHaloColour);
    m_pShadow->SetOwnerSize(m_size.cx, m_size.cy);
    // If the halo window cannot be created, the preview goes on without one. m_pShadow stays null,
    // so ShadowWindow returns nullptr and the halo command tries to create it again.
    if (!m_pShadow->Create()) {
        m_pShadow.reset();
        return;
    }
    m_pShadow->Follow();
}

void CShotPreviewDlg::Render() {
    // m_frame is created again at m_size on every call, so a render after a settings change starts
    // from a fresh buffer.
    if (!m_hWnd || m_image.IsEmpty() || !m_frame.Create(m_size.cx, m_size.cy)) return;
    uikit::BlendStretched(m_frame.View(), m_frame.View().Bounds(), m_image);
    RECT r{};
    ::GetWindowRect(m_hWnd, &r);
    // Pushes the frame at the window's current screen position, so the picture does not jump after
    // a drag.
    m_frame.PushToLayeredWindow(m_hWnd, r.left, r.top);
}

void CShotPreviewDlg::OnLButtonDown(UINT /*flags*/, POINT pt) {
    // Dragged like a caption.
    ::PostMessageW(m_hWnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(pt.x, pt.y));
}

bool CShotPreviewDlg::OnMessage(UINT message, WPARAM /*wp*/, LPARAM /*lp*/, LRESULT& /*result*/) {
    switch (message) {
        case WM_RBUTTONUP: m_menu.ShowAtCursor(); return true;
        // Returns false so the default handling of the move still runs after the halo has
        // followed.
        case WM_MOVE:
            if (m_pShadow) m_pShadow->Follow();
            return false;
        case WM_SETTINGCHANGE:
            // Only a visible preview is drawn again.
            if (IsVisible()) Render();
            return false;
        default: return false;
    }
}

void CShotPreviewDlg::OnMenu(int command) {
    switch (command) {
        case PreviewClose: CloseAndExit(); break;
        case PreviewCopy: Copy(); break;
        case PreviewSave: Save(); break;
        case PreviewSwitchShadow: SwitchShadow(); break;
        default: break;
    }
}

void CShotPreviewDlg::CloseAndExit() {
    EndDialog(IDCANCEL);
    // The image and the halo are released before the process is asked to exit.
    m_image = uikit::PixelImage();
    m_pShadow.reset();
    KoUI::MainMenu(KoUI::MainMenu_Exit);
}

void CShotPreviewDlg::Copy() {
    // Success shows a transient toast; failure shows a sticky one.
    if (CopyToClipboard(m_image, m_hWnd)) KoUI::Warning(u"图片复制成功", KoUI::KoTrayParams_Transient);
    else KoUI::Warning(u"图片复制失败", KoUI::KoTrayParams_Sticky);
}

void CShotPreviewDlg::Save() {
    const std::u16string chosen =
        AskPngPath(m_hWnd, LastSaveFolder(), DefaultSaveName(VoTime::GetTime_20200101235959()));
    // Cancelling the dialog gives an empty path. The window is checked again because it may have
    // closed while the modal dialog was open.
    if (chosen.empty() || !m_hWnd) return;
    // The folder is remembered before writing, so it is kept even when the write fails.
    LastSaveFolder() = FolderOf(chosen);
    if (!WritePng(m_image, PngPath(chosen))) KoUI::Warning(u"图片保存失败", KoUI::KoTrayParams_Sticky);
}

void CShotPreviewDlg::SwitchShadow() {
    if (m_pShadow) m_pShadow.reset();
    else CreateShadow();
    // The menu text is set from the new state, after the halo has been toggled.
    m_menu.SetFourthItemText(ShadowItemText(m_pShadow != nullptr));
}
