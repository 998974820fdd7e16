#pragma once
// Keyflash's one window: borderless, top-most, with a taskbar button. It
// starts the update on a worker thread (library, firmware server, vendor
// library set-up), follows the vendor library's flashing job on timer 7 and
// closes itself when the job ends without an error. Every failure leaves a
// red message and the window open.

#include <atomic>
#include <memory>
#include <vector>

#include "HidTypeSelection.h"
#include "IspApi.h"
#include "KeyflashLayout.h"
#include "KeyflashPainter.h"
#include "UpdateDisplay.h"
#include "uikit/DibImage.h"
#include "uikit/KoDialog.h"
#include "uikit/KoShadowDlg.h"
#include "uikit/WarningDlg.h"

class CKeyflashDlg : public uikit::CKoDialog {
public:
    static constexpr int kTemplate = 102;

    explicit CKeyflashDlg(const HidTypeSelection& selection);
    ~CKeyflashDlg() override;

    void SetStatus(const std::u16string& text, bool ok) { m_display.SetStatus(text, ok); }
    std::u16string ModelMessage(const std::u16string& text) const { return m_selection.ModelMessage(text); }

protected:
    BOOL OnInitDialog() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnTimer(UINT_PTR id) override;
    void OnMouseMove(UINT flags, POINT pt) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, POINT pt) override;
    void OnLButtonUp(UINT flags, POINT pt) override;
    HBRUSH OnCtlColor(HDC dc, HWND control, UINT message) override;
    HICON OnQueryDragIcon() override { return m_hIconBig; }
    bool OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    static DWORD WINAPI UpdateThreadProc(LPVOID self);
    void StartWorker();
    void RunUpdate();
    void PollFlashProgress();
    void RepaintChanges();
    void DrawBackground();
    void PaintMinimisedIcon();
    // The close button and WM_CLOSE: refused with a toast while the update
    // or the flashing job runs.
    void RequestClose();
    bool IsBusy() const { return m_hWorker.load() != nullptr || m_bFlashing.load(); }

    const HidTypeSelection m_selection;
    const KeyflashLayout m_layout;
    UpdateDisplay m_display;
    CKeyflashPainter m_painter;
    std::unique_ptr<uikit::CKoShadowDlg> m_shadow;
    uikit::CWarningDlg m_warning;
    HICON m_hIconBig = nullptr;
    HICON m_hIconSmall = nullptr;

    int m_nHover = KeyflashLayout::NoButton;         // under the mouse now
    int m_nDrawnHover = KeyflashLayout::NoButton;    // as last drawn
    int m_nPressed = KeyflashLayout::NoButton;
    bool m_bTracking = false;

    uikit::CDibImage m_image;
    HBRUSH m_brushBack = nullptr;

    std::atomic<HANDLE> m_hWorker{nullptr};  // the worker clears it as its last act
    std::atomic<bool> m_bFlashing{false};    // the vendor library's job runs
    HMODULE m_hIspLib = nullptr;
    SnxIspApi m_isp;
    std::vector<unsigned char> m_firmware;
};
