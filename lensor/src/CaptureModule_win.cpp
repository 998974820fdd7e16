// Until the capture overlay is wired in: a plain full-screen window that
// ends the process on Esc or a right click.
#include "CaptureModule.h"

#include "KoCommon/KoUI.h"
#include "uikit/WinText.h"

namespace {

class CPlainOverlay : public uikit::CKoDialog {
protected:
    BOOL OnInitDialog() override {
        ::SetWindowTextW(m_hWnd, L"Lensor \u622A\u56FE");  // 截图
        ::SetWindowPos(m_hWnd, HWND_TOPMOST, ::GetSystemMetrics(SM_XVIRTUALSCREEN),
                       ::GetSystemMetrics(SM_YVIRTUALSCREEN), ::GetSystemMetrics(SM_CXVIRTUALSCREEN),
                       ::GetSystemMetrics(SM_CYVIRTUALSCREEN), SWP_NOACTIVATE);
        return TRUE;
    }
    bool PreTranslateMessage(MSG& msg) override {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) Close();
        return false;
    }
    void OnRButtonDown(UINT, POINT) override { Close(); }

private:
    void Close() {
        EndDialog(IDCANCEL);
        KoUI::MainMenu(KoUI::MainMenu_Exit);
    }
};

}  // namespace

CaptureModule MakeCaptureModule() {
    CaptureModule module;
    module.openOverlay = []() -> std::unique_ptr<uikit::CKoDialog> {
        auto overlay = std::make_unique<CPlainOverlay>();
        if (!overlay->Create(131, nullptr)) return nullptr;
        return overlay;
    };
    return module;
}
