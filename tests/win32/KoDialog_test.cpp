// The dialog base under Wine: modal and modeless runs, timers, message
// pre-translation and the way the exit ends modal loops.
#include <gtest/gtest.h>

#include <functional>

#include "uikit/KoDialog.h"

namespace {

// Resource id of the template every test opens; the missing-template test uses 9999, which names
// no template.
constexpr int kPopupTemplate = 131;

// A dialog whose timer 1 runs a step given by the test.
class TimedDialog : public uikit::CKoDialog {
public:
    std::function<void(TimedDialog&)> onInit;
    std::function<void(TimedDialog&)> onTimer;
    std::function<bool(MSG&)> preTranslate;
    int initCount = 0;

    // A true result keeps the message from being dispatched, which the swallowed count below
    // relies on.
    bool PreTranslateMessage(MSG& msg) override { return preTranslate && preTranslate(msg); }

protected:
    // initCount shows whether a run ever reached initialisation, as the missing-template test
    // needs.
    BOOL OnInitDialog() override {
        ++initCount;
        if (onInit) onInit(*this);
        return TRUE;
    }
    void OnTimer(UINT_PTR id) override {
        if (id == 1 && onTimer) onTimer(*this);
    }
};

// Answers the drag-icon query with a given icon.
class IconDialog : public uikit::CKoDialog {
public:
    HICON icon = nullptr;

protected:
    HICON OnQueryDragIcon() override { return icon; }
};

TEST(KoDialog, TheDragIconQueryIsAnsweredWithTheDialogsIcon) {
    IconDialog dialog;
    dialog.icon = ::LoadIconW(nullptr, IDI_INFORMATION);
    ASSERT_NE(nullptr, dialog.icon);
    ASSERT_TRUE(dialog.Create(kPopupTemplate, nullptr));
    // The query is sent straight to the window, so the answer comes from the OnQueryDragIcon
    // override.
    EXPECT_EQ(reinterpret_cast<LRESULT>(dialog.icon),
              ::SendMessageW(dialog.GetSafeHwnd(), WM_QUERYDRAGICON, 0, 0));
}

TEST(KoDialog, ModalRunReturnsTheResultOfEndDialogAndDestroysTheWindow) {
    TimedDialog dialog;
    HWND seen = nullptr;
    // The timer is started during initialisation so the step runs inside the modal loop.
    dialog.onInit = [](TimedDialog& d) { d.SetTimer(1, 10); };
    dialog.onTimer = [&seen](TimedDialog& d) {
        seen = d.GetSafeHwnd();
        EXPECT_TRUE(d.IsModal());
        EXPECT_TRUE(d.IsVisible());
        // The timer is stopped before ending so it cannot fire again during teardown.
        d.KillTimer(1);
        d.EndDialog(42);
    };
    EXPECT_EQ(42, dialog.DoModal(kPopupTemplate, nullptr));
    EXPECT_EQ(1, dialog.initCount);
    ASSERT_NE(nullptr, seen);
    // After DoModal returns, the window is gone and the object no longer holds its handle or
    // counts as modal.
    EXPECT_FALSE(::IsWindow(seen));
    EXPECT_EQ(nullptr, dialog.GetSafeHwnd());
    EXPECT_FALSE(dialog.IsModal());
}

TEST(KoDialog, MissingTemplateFailsWithoutRunning) {
    TimedDialog dialog;
    // A template that cannot be loaded gives -1 and initialisation never runs.
    EXPECT_EQ(-1, dialog.DoModal(9999, nullptr));
    EXPECT_EQ(0, dialog.initCount);
}

TEST(KoDialog, QuitPostedToTheWindowEndsOnlyTheInnerModalLoop) {
    TimedDialog outer;
    INT_PTR innerResult = 0;
    outer.onInit = [](TimedDialog& d) { d.SetTimer(1, 10); };
    outer.onTimer = [&innerResult](TimedDialog& d) {
        d.KillTimer(1);
        TimedDialog inner;
        // WM_QUIT is posted to the inner dialog's window as soon as it is initialised.
        inner.onInit = [](TimedDialog& i) { ::PostMessageW(i.GetSafeHwnd(), WM_QUIT, 0, 0); };
        innerResult = inner.DoModal(kPopupTemplate, d.GetSafeHwnd());
        // The inner run re-enables its owner when it ends, and the outer loop goes on to receive
        // EndDialog(7).
        EXPECT_TRUE(::IsWindowEnabled(d.GetSafeHwnd()));
        d.EndDialog(7);  // the outer loop is still running
    };
    EXPECT_EQ(7, outer.DoModal(kPopupTemplate, nullptr));
    EXPECT_EQ(IDCANCEL, innerResult);
}

TEST(KoDialog, TheOwningDialogSeesMessagesBeforeDispatch) {
    TimedDialog modeless;
    ASSERT_TRUE(modeless.Create(kPopupTemplate, nullptr));
    EXPECT_FALSE(modeless.IsVisible());
    int swallowed = 0;
    // Swallows key-down messages only, counting each.
    modeless.preTranslate = [&swallowed](MSG& msg) {
        if (msg.message != WM_KEYDOWN) return false;
        ++swallowed;
        return true;
    };

    TimedDialog runner;
    runner.onInit = [&modeless](TimedDialog& d) {
        ::PostMessageW(modeless.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
        d.SetTimer(1, 30);
    };
    runner.onTimer = [](TimedDialog& d) { d.EndDialog(IDOK); };
    EXPECT_EQ(IDOK, runner.DoModal(kPopupTemplate, nullptr));
    // Exactly one key-down was seen, and being swallowed, it was not dispatched.
    EXPECT_EQ(1, swallowed);
}

TEST(KoDialog, EndingAModelessDialogHidesItAndKeepsTheWindow) {
    TimedDialog modeless;
    ASSERT_TRUE(modeless.Create(kPopupTemplate, nullptr));
    ::ShowWindow(modeless.GetSafeHwnd(), SW_SHOWNOACTIVATE);
    EXPECT_TRUE(modeless.IsVisible());
    HWND hwnd = modeless.GetSafeHwnd();
    // For a modeless dialog EndDialog only hides the window.
    modeless.EndDialog(IDCANCEL);
    EXPECT_FALSE(modeless.IsVisible());
    EXPECT_TRUE(::IsWindow(hwnd));
    // The handle still maps back to the same object.
    EXPECT_EQ(&modeless, uikit::CKoDialog::FromHandle(hwnd));
}

TEST(KoDialog, DestroyingTheObjectDestroysItsWindow) {
    HWND hwnd = nullptr;
    {
        TimedDialog modeless;
        ASSERT_TRUE(modeless.Create(kPopupTemplate, nullptr));
        hwnd = modeless.GetSafeHwnd();
    }
    // The destructor destroyed the window when the object left scope.
    EXPECT_FALSE(::IsWindow(hwnd));
}

}  // namespace
