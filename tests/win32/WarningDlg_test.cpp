// The warning toast and the yes/no dialog under Wine, reached the way the
// program reaches them: through the KoUI registry.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "DesktopTestSupport.h"
#include "KoCommon/KoUI.h"
#include "uikit/WarningDlg.h"
#include "uikit/YesOrNotDlg.h"

namespace {

using Clock = std::chrono::steady_clock;
using desktop::Every50Ms;
using desktop::MovePointer;
using desktop::PumpUntil;
using desktop::WindowRect;

// The other dialog holds the foreground before each case. This shows whether a toast takes the
// activation or leaves it.
class WarningDlgTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(toast.Create());
        // Another window of ours holds the activation before each case.
        ASSERT_TRUE(other.Create(131, nullptr));
        ::SetWindowPos(other.GetSafeHwnd(), nullptr, 600, 400, 100, 100, SWP_NOZORDER);
        ::ShowWindow(other.GetSafeHwnd(), SW_SHOWNORMAL);
        ::SetForegroundWindow(other.GetSafeHwnd());
        // A predicate that is never true just pumps messages for the full 50 ms.
        PumpUntil([] { return false; }, 50);
    }
    bool Shown() const { return toast.IsVisible(); }

    uikit::CWarningDlg toast;
    uikit::CKoDialog other;
};

TEST_F(WarningDlgTest, TransientToastShowsWithoutFocusAndHidesAfter1300Ms) {
    ASSERT_TRUE(MovePointer(200, 300));
    std::u16string text = u"\u56FE\u7247\u590D\u5236\u6210\u529F";  // 图片复制成功
    const auto start = Clock::now();
    KoUI::Warning(text.c_str(), KoUI::KoTrayParams_Transient);
    // The buffer is overwritten right after the call. The later text check only passes if the
    // toast made its own copy first.
    text.assign(text.size(), u'x');  // the toast keeps its own copy
    ASSERT_TRUE(PumpUntil([this] { return Shown(); }, 1000));
    EXPECT_EQ(u"\u56FE\u7247\u590D\u5236\u6210\u529F", toast.Text());
    EXPECT_NE(toast.GetSafeHwnd(), ::GetForegroundWindow());
    const RECT r = WindowRect(toast.GetSafeHwnd());
    EXPECT_EQ(215, r.left);  // 15 px right of the pointer
    EXPECT_EQ(300, r.top);
    EXPECT_EQ(46, r.bottom - r.top);
    EXPECT_TRUE(::GetWindowLongPtrW(toast.GetSafeHwnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);

    ASSERT_TRUE(PumpUntil([this] { return !Shown(); }, 3000));
    const auto shownFor = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    // 1250 ms leaves 50 ms of slack below the 1300 ms that a transient toast is meant to last.
    EXPECT_GE(shownFor, 1250);
}

TEST_F(WarningDlgTest, NewWarningReplacesTheTextAndRestartsTheTime) {
    KoUI::Warning(u"first", KoUI::KoTrayParams_Transient);
    ASSERT_TRUE(PumpUntil([this] { return Shown(); }, 1000));
    const int firstWidth = WindowRect(toast.GetSafeHwnd()).right - WindowRect(toast.GetSafeHwnd()).left;
    // The second warning comes 900 ms after the first. If the timer were not restarted, the toast
    // would hide about 400 ms later instead of at least 1250 ms.
    PumpUntil([] { return false; }, 900);
    const auto second = Clock::now();
    KoUI::Warning(u"a second, longer warning", KoUI::KoTrayParams_Transient);
    ASSERT_TRUE(PumpUntil([this] { return toast.Text() == u"a second, longer warning"; }, 1000));
    const int secondWidth = WindowRect(toast.GetSafeHwnd()).right - WindowRect(toast.GetSafeHwnd()).left;
    EXPECT_GT(secondWidth, firstWidth);  // the panel fits its text
    ASSERT_TRUE(PumpUntil([this] { return !Shown(); }, 3000));
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - second).count(), 1250);
}

TEST_F(WarningDlgTest, StickyToastTakesTheFocusAndStaysUntilItLosesIt) {
    // Mode 3 gives the toast that takes the focus and does not time out.
    KoUI::Warning(u"\u56FE\u7247\u9AD8\u5EA6\u4E0D\u591F", static_cast<KoUI::KoTrayParams>(3));  // 图片高度不够
    ASSERT_TRUE(PumpUntil([this] { return Shown(); }, 1000));
    EXPECT_TRUE(PumpUntil([this] { return ::GetForegroundWindow() == toast.GetSafeHwnd(); }, 1000));
    // The wait goes past a transient toast's 1300 ms to show that this one stays.
    PumpUntil([] { return false; }, 1600);
    EXPECT_TRUE(Shown());

    ::SetForegroundWindow(other.GetSafeHwnd());
    EXPECT_TRUE(PumpUntil([this] { return !Shown(); }, 1000));
}

TEST_F(WarningDlgTest, NearTheWorkAreaEdgesTheToastOpensLeftOfAndAboveThePointer) {
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The pointer is placed 10 px from the right and 5 px from the bottom of the work area. The
    // toast is then expected with its right edge 10 + 15 px in from that side, and its bottom on
    // the pointer's y.
    ASSERT_TRUE(MovePointer(work.right - 10, work.bottom - 5));
    KoUI::Warning(u"edge", KoUI::KoTrayParams_Transient);
    ASSERT_TRUE(PumpUntil([this] { return Shown(); }, 1000));
    const RECT r = WindowRect(toast.GetSafeHwnd());
    EXPECT_EQ(work.right - 10 - 15, r.right);
    EXPECT_EQ(work.bottom - 5, r.bottom);
}

// Finds the dialog by its title. It counts only while the window is visible and wrapped by a
// CKoDialog, so an unrelated window with that title is ignored.
HWND ShownQuestion() {
    HWND dialog = ::FindWindowW(nullptr, L"\u63D0\u793A");
    return dialog && ::IsWindowVisible(dialog) && uikit::CKoDialog::FromHandle(dialog) ? dialog : nullptr;
}

// Clicks a point of the dialog (client coordinates) once it is up.
void ClickWhenShown(POINT at) {
    // Returning false until the dialog appears keeps the step waiting. The three clicks are
    // posted, so the dialog's own loop handles them.
    Every50Ms([at] {
        HWND dialog = ShownQuestion();
        if (!dialog) return false;
        const LPARAM point = MAKELPARAM(at.x, at.y);
        ::PostMessageW(dialog, WM_MOUSEMOVE, 0, point);
        ::PostMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, point);
        ::PostMessageW(dialog, WM_LBUTTONUP, 0, point);
        return true;
    });
}

// Adapts CYesOrNotDlg to the function KoUI::InitCallback_YesNot takes, so KoUI::YesOrNot opens a
// real dialog.
bool AskWithDialog(const char16_t* question, HWND parent) {
    uikit::CYesOrNotDlg dialog(parent);
    dialog.SetText(question);
    return dialog.Ask();
}

TEST(YesOrNotDlg, AnswersTrueOnlyForOk) {
    KoUI::InitCallback_YesNot(&AskWithDialog);
    struct Case { POINT click; bool answer; };
    const Case cases[] = {
        {{191 + 35, 134 + 12}, true},   // OK
        {{269 + 35, 134 + 12}, false},  // Cancel
        {{314 + 16, 7 + 16}, false},    // the close box
    };
    // Each case queues its click before asking, so the step acts while Ask is blocking. Only the
    // OK point may give true.
    for (const Case& c : cases) {
        ClickWhenShown(c.click);
        EXPECT_EQ(c.answer, KoUI::YesOrNot(u"\u786E\u5B9A\u8981\u5220\u9664\u5417\uFF1F", nullptr))
            << c.click.x << ", " << c.click.y;
    }
}

TEST(YesOrNotDlg, ReleasingAwayFromThePressedButtonDoesNothing) {
    KoUI::InitCallback_YesNot(&AskWithDialog);
    // On the first tick with the dialog up, the step presses on OK, releases on Cancel and keeps
    // waiting. On the second it cancels, so step ends at 2 and the answer must be false.
    int step = 0;
    Every50Ms([&step] {
        HWND dialog = ShownQuestion();
        if (!dialog) return false;
        if (step++ == 0) {
            ::PostMessageW(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(191 + 35, 134 + 12));  // on OK
            ::PostMessageW(dialog, WM_LBUTTONUP, 0, MAKELPARAM(269 + 35, 134 + 12));             // off it
            return false;
        }
        uikit::CYesOrNotDlg::CancelCurrent();
        return true;
    });
    EXPECT_FALSE(KoUI::YesOrNot(u"?", nullptr));
    EXPECT_EQ(2, step);
}

TEST(YesOrNotDlg, OpeningASecondDialogCancelsTheFirst) {
    bool inner = false;
    // The step runs while the first dialog is blocking. Opening a second dialog there must cancel
    // the first one, while the second still gets its OK answer.
    Every50Ms([&inner] {
        // While the first question is open, a second one comes up and is answered OK.
        ClickWhenShown({191 + 35, 134 + 12});
        inner = AskWithDialog(u"second", nullptr);
        return true;
    });
    EXPECT_FALSE(AskWithDialog(u"first", nullptr));
    EXPECT_TRUE(inner);
}

}  // namespace
