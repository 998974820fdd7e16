#pragma once
// The modal yes/no question: a panel with the question, a round notice
// picture, OK ("确定") and Cancel ("取消") and a close box. Only one exists at
// a time: opening another cancels the open one.

#include <string>

#include "uikit/DibImage.h"
#include "uikit/KoDialog.h"
#include "uikit/Pixels.h"
#include "uikit/ShadowFramePainter.h"
#include "uikit/YesOrNotLayout.h"

namespace uikit {

class CYesOrNotDlg : public CKoDialog {
public:
    static constexpr UINT_PTR kHoverTimer = 1;

    explicit CYesOrNotDlg(HWND parent);
    ~CYesOrNotDlg() override;

    void SetText(const std::u16string& question) { m_strText = question; }
    // Runs the dialog modally; true only when OK was clicked.
    bool Ask();

    // Cancels the open yes/no dialog, if any (the exit does this).
    static void CancelCurrent();

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnTimer(UINT_PTR id) override;
    void OnMouseMove(UINT flags, POINT pt) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, POINT pt) override;
    void OnLButtonUp(UINT flags, POINT pt) override;

private:
    enum Control { None = -1, CloseBox, OkButton, CancelButton, ControlCount };

    Control HitTest(POINT pt) const;
    void Act(Control control);
    void Render();
    void PaintButton(const PixelView& view, Control control, const std::u16string& label) const;

    HWND m_hParent;
    std::u16string m_strText;
    YesOrNotLayout m_layout;
    PixelImage m_picture;
    CDibImage m_image;
    ShadowFramePainter m_shadow;
    int m_nTextTop = 0;       // the question's top, centred once in its band
    Control m_hover = None;   // under the pointer now
    Control m_drawnHover = None;
    Control m_pressed = None;
    bool m_bTracking = false;
    bool m_bResult = false;
    HICON m_hIconBig = nullptr;
    HICON m_hIconSmall = nullptr;
};

}  // namespace uikit
