#pragma once
// The quick-calculation result list: a borderless window beside the result
// window with one numbered row per graded exercise, its right or wrong
// mark, and the grading summary. Its menu copies the selected exercise or
// saves them all. It only ever hides; its owner disposes of it.

#include <windows.h>

#include <functional>
#include <memory>

#include "MathOcrList.h"
#include "uikit/DibImage.h"
#include "uikit/KoDialog.h"
#include "uikit/KoShadowDlg.h"
#include "uikit/VoMenuDlg.h"

class CMathOcrListDlg : public uikit::CKoDialog {
public:
    static constexpr int kTemplate = 131;
    static constexpr UINT_PTR kHoverTimer = 1;
    static constexpr UINT kHoverMilliseconds = 100;

    // onSelect: told the row the user selected here, so that the owner
    // selects the same exercise.
    CMathOcrListDlg(HWND owner, std::function<void(int index)> onSelect);
    ~CMathOcrListDlg() override;

    // Creates the window in its hidden initial state.
    bool Create();
    void AddRow(const std::u16string& text, bool right, bool last);
    // The owner's exercise i was selected.
    void SelectRow(int index);
    // Places the window beside its owner, brings it up and shows it.
    void ShowBeside();
    // Hidden, the hover timer stopped, nothing hovered.
    void HideList();

    const quickcalc::CMathOcrList& Model() const { return m_model; }

protected:
    BOOL OnInitDialog() override;
    // Escape and Enter hide the list as its close button does.
    void OnOK() override { HideList(); }
    void OnCancel() override { HideList(); }
    void OnTimer(UINT_PTR id) override;
    void OnMouseMove(UINT flags, POINT pt) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT flags, POINT pt) override;
    void OnLButtonUp(UINT flags, POINT pt) override;
    bool OnMessage(UINT message, WPARAM wp, LPARAM lp, LRESULT& result) override;

private:
    void LoadArt();
    void BuildMenu();
    void OnMenu(int command);
    void Refresh();  // renders again when the hover or a row changed
    void Render();
    void PaintHeader(const uikit::PixelView& frame);
    void PaintRow(const uikit::PixelView& frame, int slot);
    void PaintScrollBar(const uikit::PixelView& frame);
    void SelectByUser(int index);
    void OnRightButtonUp(POINT pt);

    HWND m_owner;
    std::function<void(int)> m_onSelect;
    double m_scale;
    quickcalc::CMathOcrList m_model;
    uikit::PixelImage m_rightMark;
    uikit::PixelImage m_wrongMark;
    uikit::CDibImage m_frame;
    uikit::VoMenuDlg m_menu;
    std::unique_ptr<uikit::CKoShadowDlg> m_pShadow;
    bool m_bTracking = false;
    bool m_bInside = false;
    bool m_bCloseHot = false;
    bool m_bCloseDrawnHot = false;
    bool m_bCloseArmed = false;
};
