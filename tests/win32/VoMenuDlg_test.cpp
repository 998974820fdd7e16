// The kit's popup menu on a real (Wine) desktop, with a plain owner window:
// when its rows' actions run relative to its hiding, and what hides it.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "DesktopTestSupport.h"
#include "uikit/VoMenuDlg.h"

using desktop::PumpUntil;

namespace {

// One record per run of the menu's action. Act adds one record for each row, and for row 1 a
// second one after its dialog closes, so each test can check the menu's visibility at every point.
struct Call {
    int row;
    bool menuShown;  // while the action ran
};

// SetUp leaves a three-row menu shown at the pointer over a plain owner dialog. Every test then
// starts from that state and drives it with real pointer input.
class MenuTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner.Create(131, nullptr));
        ::SetWindowPos(owner.GetSafeHwnd(), nullptr, 100, 100, 200, 150, SWP_NOZORDER);
        ::ShowWindow(owner.GetSafeHwnd(), SW_SHOWNORMAL);
        // The sizes expected in OpensBesideThePointer fit 128 + 2 * 7 = 142 and 3 * 30 + 2 * 7 =
        // 104. These use the same 7-pixel inset and 30-pixel pitch that RowPoint assumes.
        ASSERT_TRUE(menu.CreateMenu(owner.GetSafeHwnd(), [this](int row) { Act(row); }, 128, 3, 30));
        menu.SetItem(0, uikit::PixelImage(), u"hides first", false);
        // Only row 1 passes true. ADeferredRowKeepsTheMenuUpThroughItsModalDialog expects that
        // row's action to run while the menu is still shown.
        menu.SetItem(1, uikit::PixelImage(), u"runs while shown", true);
        menu.SetItem(2, uikit::PixelImage(), u"plain", false);
        // The fixed pointer position gives OpensBesideThePointer its expected corner: left 410,
        // which is 10 px right of x = 400, and top 300.
        ASSERT_TRUE(desktop::MovePointer(400, 300));
        menu.ShowAtCursor();
        // SetUp fails unless the menu is visible within 500 ms, so no test body runs against a
        // hidden menu.
        ASSERT_TRUE(PumpUntil([this] { return menu.IsVisible(); }, 500));
    }
    // Resets the shared pending step after each test, because Act schedules one through Every50Ms
    // for row 1.
    void TearDown() override { desktop::PendingStep() = nullptr; }

    void Act(int row) {
        // Visibility is sampled first, before this action does anything that could change it.
        calls.push_back({row, menu.IsVisible()});
        if (row == 1) {
            // A modal dialog takes the activation from the menu meanwhile.
            uikit::CKoDialog dialog;
            // The step closes the dialog with IDOK once it is visible. Returning false while it is
            // not yet up lets it try again on a later tick.
            desktop::Every50Ms([&dialog] {
                if (!dialog.IsVisible()) return false;
                dialog.EndDialog(IDOK);
                return true;
            });
            // DoModal blocks until the step ends the dialog, so the second record shows the menu's
            // state after the dialog has taken and given back the activation.
            dialog.DoModal(131, owner.GetSafeHwnd());
            calls.push_back({row, menu.IsVisible()});
        }
    }
    POINT RowPoint(int row) const {
        RECT r{};
        ::GetWindowRect(menu.GetSafeHwnd(), &r);
        // Centre of a row: the 7-px inset plus 60 across, and 30 px per row plus 15 down. For row
        // 2 of a menu whose top is 300, y = 300 + 7 + 60 + 15 = 382.
        return {r.left + 7 + 60, r.top + 7 + 30 * row + 15};
    }

    uikit::CKoDialog owner;
    uikit::VoMenuDlg menu;
    std::vector<Call> calls;
};

TEST_F(MenuTest, OpensBesideThePointer) {
    RECT r{};
    ::GetWindowRect(menu.GetSafeHwnd(), &r);
    EXPECT_EQ(410, r.left);
    EXPECT_EQ(300, r.top);
    EXPECT_EQ(142, r.right - r.left);
    EXPECT_EQ(104, r.bottom - r.top);
    // Opening the menu also gives it the foreground.
    EXPECT_EQ(menu.GetSafeHwnd(), ::GetForegroundWindow());
}

TEST_F(MenuTest, APlainRowHidesTheMenuBeforeItsActionRuns) {
    const POINT p = RowPoint(0);
    ASSERT_TRUE(desktop::Click(p.x, p.y));
    ASSERT_TRUE(PumpUntil([this] { return !calls.empty(); }, 500));
    EXPECT_EQ(0, calls[0].row);
    // For a row created with false, the menu is already hidden when its action runs.
    EXPECT_FALSE(calls[0].menuShown);
    EXPECT_TRUE(PumpUntil([this] { return ::GetForegroundWindow() == owner.GetSafeHwnd(); }, 500));
}

TEST_F(MenuTest, ADeferredRowKeepsTheMenuUpThroughItsModalDialog) {
    const POINT p = RowPoint(1);
    ASSERT_TRUE(desktop::Click(p.x, p.y));
    // Row 1 adds two records, and the 2000 ms limit covers the modal dialog's round trip.
    ASSERT_TRUE(PumpUntil([this] { return calls.size() == 2; }, 2000));
    EXPECT_TRUE(calls[0].menuShown);
    EXPECT_TRUE(calls[1].menuShown) << "the dialog's activation must not hide the menu";
    // The menu hides only after the deferred action has returned.
    EXPECT_FALSE(menu.IsVisible());
}

TEST_F(MenuTest, LeavingTheMenuHidesItWithoutAnAction) {
    const POINT p = RowPoint(2);
    ASSERT_TRUE(desktop::MovePointer(p.x, p.y));
    // The pointer moves 200 px right, past the menu's 142-px width. This leaves the menu without
    // any click, so no action may run.
    ASSERT_TRUE(desktop::MovePointer(p.x + 200, p.y));
    EXPECT_TRUE(PumpUntil([this] { return !menu.IsVisible(); }, 1000));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
