/*
 * A dialog base class over a Win32 dialog template. The object's pointer is stored in DWLP_USER at
 * WM_INITDIALOG and cleared at WM_NCDESTROY. DialogProc uses it to pass each message to Dispatch,
 * which calls the virtual handlers. DoModal runs its own message loop until EndDialog sets the end
 * flag. That loop offers messages to the nearest CKoDialog ancestor's PreTranslateMessage before
 * dispatching them.
 */
#include "uikit/KoDialog.h"

#include <windowsx.h>

namespace uikit {

CKoDialog::~CKoDialog() {
    if (m_hWnd) {
        // The derived parts are gone: no handler may run for this object now.
        ::SetWindowLongPtrW(m_hWnd, DWLP_USER, 0);
        ::DestroyWindow(m_hWnd);
        m_hWnd = nullptr;
    }
}

// Null for a window that is not a CKoDialog, or one before WM_INITDIALOG or after WM_NCDESTROY.
CKoDialog* CKoDialog::FromHandle(HWND hwnd) {
    if (!hwnd) return nullptr;
    return reinterpret_cast<CKoDialog*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
}

bool CKoDialog::Create(int templateId, HWND parent) {
    // One window per object; a second Create fails while the first exists.
    if (m_hWnd) return false;
    // This object is passed as the init parameter and stored by DialogProc at WM_INITDIALOG.
    HWND hwnd = ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), parent,
                                     &CKoDialog::DialogProc, reinterpret_cast<LPARAM>(this));
    return hwnd != nullptr;
}

INT_PTR CKoDialog::DoModal(int templateId, HWND parent) {
    m_bModal = true;
    m_bEndModal = false;
    m_nModalResult = IDCANCEL;
    // -1 when the window could not be made; m_bModal is reset so EndDialog treats the object as
    // modeless.
    if (!Create(templateId, parent)) {
        m_bModal = false;
        return -1;
    }
    const bool reenable = parent && ::IsWindowEnabled(parent);
    if (reenable) ::EnableWindow(parent, FALSE);
    // OnInitDialog may already have ended the dialog, in which case it is never shown.
    if (!m_bEndModal && !::IsWindowVisible(m_hWnd)) ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
    RunModalLoop();
    // Give the parent back its input before this window goes, so that it
    // (and not some other program) becomes active again.
    if (reenable) ::EnableWindow(parent, TRUE);
    DestroyWindow();
    m_bModal = false;
    // Stays IDCANCEL when the loop ended through WM_QUIT or an error rather than EndDialog.
    return m_nModalResult;
}

void CKoDialog::RunModalLoop() {
    MSG msg;
    while (!m_bEndModal) {
        // WM_QUIT (0) ends this loop only: that is how the exit ends open modal dialogs.
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) break;
        bool swallowed = false;
        // The message goes to the nearest window up the parent chain that is a CKoDialog, which
        // may be another dialog than this one; a true result keeps it from dispatch.
        for (HWND h = msg.hwnd; h; h = ::GetParent(h)) {
            if (CKoDialog* dialog = FromHandle(h)) {
                swallowed = dialog->PreTranslateMessage(msg);
                break;
            }
        }
        if (!swallowed) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

void CKoDialog::EndDialog(INT_PTR result) {
    if (!m_hWnd) return;
    // A modeless dialog is only hidden; a modal one also sets the result and stops the loop.
    if (m_bModal) {
        m_nModalResult = result;
        m_bEndModal = true;
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0);  // wakes the loop if it is waiting
    }
    ::ShowWindow(m_hWnd, SW_HIDE);
}

void CKoDialog::DestroyWindow() {
    if (m_hWnd) ::DestroyWindow(m_hWnd);  // WM_NCDESTROY clears m_hWnd
}

// TME_LEAVE covers one leave, so this must be called again after each WM_MOUSELEAVE.
void CKoDialog::TrackMouseLeave() {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, m_hWnd, 0};
    ::TrackMouseEvent(&track);
}

INT_PTR CALLBACK CKoDialog::DialogProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<CKoDialog*>(lp);
        ::SetWindowLongPtrW(hwnd, DWLP_USER, lp);
        self->m_hWnd = hwnd;
        return self->OnInitDialog();
    }
    CKoDialog* self = FromHandle(hwnd);
    // Messages before WM_INITDIALOG get default handling.
    if (!self) return FALSE;
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        self->m_hWnd = nullptr;
        return FALSE;
    }
    return self->Dispatch(message, wp, lp);
}

INT_PTR CKoDialog::Dispatch(UINT message, WPARAM wp, LPARAM lp) {
    // Only meaningful for the mouse messages below.
    const POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wp) == IDOK) { OnOK(); return TRUE; }
        if (LOWORD(wp) == IDCANCEL) { OnCancel(); return TRUE; }
        break;
    case WM_CLOSE: OnClose(); return TRUE;
    case WM_DESTROY: OnDestroy(); return TRUE;
    case WM_TIMER: OnTimer(wp); return TRUE;
    case WM_SIZE: OnSize(static_cast<UINT>(wp), LOWORD(lp), HIWORD(lp)); return TRUE;
    // FALSE keeps the default activation handling, such as focus, running.
    case WM_ACTIVATE: OnActivate(LOWORD(wp), reinterpret_cast<HWND>(lp)); return FALSE;
    case WM_MOUSEMOVE: OnMouseMove(static_cast<UINT>(wp), pt); return TRUE;
    case WM_MOUSELEAVE: OnMouseLeave(); return TRUE;
    case WM_LBUTTONDOWN: OnLButtonDown(static_cast<UINT>(wp), pt); return TRUE;
    case WM_LBUTTONUP: OnLButtonUp(static_cast<UINT>(wp), pt); return TRUE;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(static_cast<UINT>(wp), pt); return TRUE;
    case WM_RBUTTONDOWN: OnRButtonDown(static_cast<UINT>(wp), pt); return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return reinterpret_cast<INT_PTR>(OnCtlColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp), message));
    // Like the colour messages, answered by the dialog procedure's own result.
    case WM_QUERYDRAGICON: return reinterpret_cast<INT_PTR>(OnQueryDragIcon());
    default: break;
    }
    LRESULT result = 0;
    // Unhandled messages get default handling; handled ones return their result through
    // DWLP_MSGRESULT.
    if (!OnMessage(message, wp, lp, result)) return FALSE;
    ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}

}  // namespace uikit
