#pragma once
// The kit's popup menu: a borderless layered window with per-pixel alpha,
// a soft shadow, one row per item (icon and text) and hover highlighting.
// It opens at the mouse cursor and hides when an item is chosen, when the
// user clicks beside the rows or when it loses activation. Made once with
// its owner, then shown and hidden as often as asked.

#include <functional>
#include <string>

#include "uikit/DibImage.h"
#include "uikit/KoDialog.h"
#include "uikit/LayeredBackdrop.h"
#include "uikit/ShadowFramePainter.h"
#include "uikit/VoMenuModel.h"

namespace uikit {

class VoMenuDlg : public CKoDialog {
public:
    // Called with the chosen row's index.
    using Action = std::function<void(int index)>;
    static constexpr UINT_PTR kRefreshTimer = 1;
    static constexpr UINT kRefreshMilliseconds = 100;

    // Lays out itemCount empty rows and creates the hidden window (template
    // 131) as a popup owned by owner.
    bool CreateMenu(HWND owner, Action action, int itemWidth, int itemCount, int itemHeight);
    void SetItem(int index, const PixelImage& icon, const std::u16string& text, bool deferHide);
    void SetFourthItemText(const std::u16string& text);
    void SetTextPlacement(bool leftAligned, int indent);

    // Opens beside the cursor, flipped left or up at the work area's edges.
    void ShowAtCursor();
    void HideMenu();

    const VoMenuModel& Model() const { return m_model; }

protected:
    BOOL OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    void OnActivate(UINT state, HWND other) override;
    void OnMouseMove(UINT flags, POINT pt) override;
    void OnMouseLeave() override;
    void OnLButtonUp(UINT flags, POINT pt) override;

private:
    void Refresh();  // draws again when a row's look changed
    void Render();
    void Choose(int row);
    void StopTracking();
    void GiveOwnerTheForeground() const;

    HWND m_owner = nullptr;
    Action m_action;
    VoMenuModel m_model;
    bool m_bTracking = false;
    bool m_bInAction = false;
    CDibImage m_image;
    ShadowFramePainter m_shadow;
    CLayeredBackdrop m_backdrop;
};

}  // namespace uikit
