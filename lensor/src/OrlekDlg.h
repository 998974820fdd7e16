#pragma once
// Lensor's main dialog, never seen by the user: it is moved off-screen on
// its first size and hidden at once. It owns the capture overlay, serves
// the KoUI registry (main-menu commands, deferred shell opens, yes/no
// questions) and runs the orderly exit.

#include <windows.h>

#include <memory>
#include <string>

#include "CaptureModule.h"
#include "uikit/KoDialog.h"
#include "uikit/WarningDlg.h"

class COrlekDlg : public uikit::CKoDialog {
public:
    static constexpr int kTemplate = 130;
    // The second instance finds the running one by this title.
    static constexpr const char16_t* kTitle = u"LensorApp Vorandel Main";
    static constexpr UINT WM_NEW_CAPTURE = 1246;

    explicit COrlekDlg(CaptureModule capture);
    ~COrlekDlg() override;

protected:
    BOOL OnInitDialog() override;
    void OnClose() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnTimer(UINT_PTR id) override;
    void OnLButtonDown(UINT flags, POINT pt) override;
    bool OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    static void ShellExecuteCallback(const char* path936);
    static bool YesOrNotCallback(const char16_t* question, HWND parent);

    void CancelPendingExit();
    void OpenOverlay();
    void RequestExit();
    bool ToastHoldsExit() const;
    void FinishExit();

    uikit::CWarningDlg m_toast;
    std::unique_ptr<uikit::CKoDialog> m_pOverlay;
    int m_nHalfWorkWidth = 0;
    int m_nHalfWorkHeight = 0;
    DWORD m_dwExitTick = 0;
    std::string m_strPendingShell;
    bool m_bFirstSize = true;
    bool m_bStartFinished = false;
    CaptureModule m_capture;
};
