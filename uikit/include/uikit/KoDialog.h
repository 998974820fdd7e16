#pragma once
// The dialog base of the kit: a window made from a dialog template of the
// program's resources, run modeless (Create) or modal (DoModal), with one
// virtual handler per message that our windows use and OnMessage for the
// rest. All dialogs of a thread share one message loop: the innermost
// running DoModal. Before a message is dispatched, the dialog that owns the
// target window (or its nearest dialog ancestor) sees it in PreTranslateMessage.

#include <windows.h>

namespace uikit {

class CKoDialog {
public:
    CKoDialog() = default;
    virtual ~CKoDialog();
    CKoDialog(const CKoDialog&) = delete;
    CKoDialog& operator=(const CKoDialog&) = delete;

    // Creates the window from the template (hidden unless the template says
    // WS_VISIBLE); OnInitDialog runs before it returns.
    bool Create(int templateId, HWND parent);
    // Creates the window, disables the parent, shows the window and runs the
    // message loop until EndDialog. Returns the EndDialog result, IDCANCEL
    // when the loop received WM_QUIT, or -1 when the window cannot be made.
    INT_PTR DoModal(int templateId, HWND parent);
    // Ends the modal loop with the result; a modeless dialog is hidden.
    void EndDialog(INT_PTR result);
    void DestroyWindow();

    HWND GetSafeHwnd() const { return m_hWnd; }
    bool IsModal() const { return m_bModal; }
    bool IsVisible() const { return m_hWnd && ::IsWindowVisible(m_hWnd); }

    void SetTimer(UINT_PTR id, UINT milliseconds) { ::SetTimer(m_hWnd, id, milliseconds, nullptr); }
    void KillTimer(UINT_PTR id) { ::KillTimer(m_hWnd, id); }

    // The dialog object behind a window handle, or null.
    static CKoDialog* FromHandle(HWND hwnd);

    // Return true to swallow the message (it is then not dispatched).
    virtual bool PreTranslateMessage(MSG& /*msg*/) { return false; }

protected:
    // Return FALSE when the handler has set the focus itself.
    virtual BOOL OnInitDialog() { return TRUE; }
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    virtual void OnClose() { OnCancel(); }
    virtual void OnDestroy() {}
    virtual void OnTimer(UINT_PTR /*id*/) {}
    virtual void OnSize(UINT /*type*/, int /*cx*/, int /*cy*/) {}
    virtual void OnActivate(UINT /*state*/, HWND /*other*/) {}
    virtual void OnMouseMove(UINT /*flags*/, POINT /*pt*/) {}
    virtual void OnMouseLeave() {}
    virtual void OnLButtonDown(UINT /*flags*/, POINT /*pt*/) {}
    virtual void OnLButtonUp(UINT /*flags*/, POINT /*pt*/) {}
    virtual void OnLButtonDblClk(UINT /*flags*/, POINT /*pt*/) {}
    virtual void OnRButtonDown(UINT /*flags*/, POINT /*pt*/) {}
    // WM_CTLCOLOR*: the brush to paint with, or null for the default.
    virtual HBRUSH OnCtlColor(HDC /*dc*/, HWND /*control*/, UINT /*message*/) { return nullptr; }
    // WM_QUERYDRAGICON: the icon shown while the minimised window is dragged,
    // or null for the default.
    virtual HICON OnQueryDragIcon() { return nullptr; }
    // Every other message: return true when handled, with its result.
    virtual bool OnMessage(UINT /*message*/, WPARAM /*wp*/, LPARAM /*lp*/, LRESULT& /*result*/) { return false; }

    // Arms WM_MOUSELEAVE for the next time the mouse leaves the window.
    void TrackMouseLeave();

    HWND m_hWnd = nullptr;

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
    INT_PTR Dispatch(UINT message, WPARAM wp, LPARAM lp);
    void RunModalLoop();

    bool m_bModal = false;
    bool m_bEndModal = false;
    INT_PTR m_nModalResult = IDCANCEL;
};

}  // namespace uikit
