// The quick-calculation window opened the way the overlay opens it: a
// gateway slower than the request's time-out leaves the connection message
// on the open window; a graded reply (the stand-in's two exercises, one
// right, one wrong) becomes one block and one list row per exercise, the
// list hidden until an exercise is clicked, and a click on either side
// selects the same exercise on the other.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <string>

#include "DesktopTestSupport.h"
#include "KoCommon/ServiceRequest.h"
#include "MathOcrViewDlg.h"
#include "StandIns.h"

using Application = desktop::RecordedApplication;

namespace {

constexpr POINT kCorner{300, 200};
const std::u16string kRecognising = u"正在图片识别...";

uikit::PixelImage Picture() {
    uikit::PixelImage image(200, 100);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) image.At(x, y) = 0xFF000000u | (x << 16) | (y << 8) | 128;
    return image;
}

class MathOcrViewTest : public testing::Test {
protected:
    void SetUp() override { desktop::MovePointer(5, 5); }
    void TearDown() override {
        CMathOcrViewDlg::ReleaseSlot();
        CMathOcrViewDlg::SetRequestTimeout(kRecognitionTimeout);
    }

    // Opens the window against the gateway scenario and waits for the request's end.
    CMathOcrViewDlg* OpenAgainst(const char* scenario) {
        StandIns::Scenarios scenarios;
        scenarios.gateway = scenario;
        StandIns::Use(scenarios);
        CMathOcrViewDlg* window = CMathOcrViewDlg::Open(Picture(), kCorner);
        if (window)
            desktop::PumpUntil(
                [window] { return !window->View().StatusVisible() || window->View().Status() != kRecognising; },
                30000);
        return window;
    }

    Application m_application;
};

TEST_F(MathOcrViewTest, AGatewaySlowerThanTheTimeOutLeavesTheConnectionMessage) {
    CMathOcrViewDlg::SetRequestTimeout(3);
    const auto start = std::chrono::steady_clock::now();
    CMathOcrViewDlg* window = OpenAgainst("slow-15");
    ASSERT_NE(nullptr, window);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(window->View().Status() == u"图片识别失败：未能连接服务器");
    EXPECT_TRUE(window->View().StatusVisible());
    EXPECT_TRUE(window->View().Blocks().empty());
    EXPECT_TRUE(::IsWindowVisible(window->GetSafeHwnd())) << "the window stays open with its message";
    EXPECT_LT(seconds, 8.0) << "the client waited for the stand-in";
    EXPECT_EQ(1u, StandIns::Received("gateway").size());
    EXPECT_TRUE(Application::exits.empty());
}

TEST_F(MathOcrViewTest, AClickOnEitherSideSelectsTheSameExercise) {
    CMathOcrViewDlg* window = OpenAgainst("ok");
    ASSERT_NE(nullptr, window);
    const std::vector<COcrTextBlock>& blocks = window->View().Blocks();
    ASSERT_EQ(2u, blocks.size());
    EXPECT_FALSE(window->View().StatusVisible());
    EXPECT_TRUE(blocks[0].m_strText == u"12+7=19" && blocks[0].m_bRight);
    EXPECT_TRUE(blocks[1].m_strText == u"9\u00d73=26" && !blocks[1].m_bRight);
    EXPECT_EQ(COcrTextBlock::kStyleQuickCalc, blocks[1].m_nStyle);
    CMathOcrListDlg* list = window->List();
    ASSERT_NE(nullptr, list);
    EXPECT_FALSE(list->IsVisible()) << "the list waits for a click on an exercise";
    EXPECT_EQ(2, list->Model().List().Count());
    EXPECT_TRUE(list->Model().Summary() == u"批改 2 题，1 题错误，正确率 50.00%");

    // The wrong exercise stands at (10, 50)-(120, 80) of the picture.
    desktop::Click(kCorner.x + 60, kCorner.y + 65);
    ASSERT_TRUE(desktop::PumpUntil([list] { return list->IsVisible(); }, 3000)) << "no list after the click";
    EXPECT_EQ(1, list->Model().List().Selected());
    EXPECT_EQ(1, window->Selected());
    EXPECT_TRUE(blocks[1].m_bSelected);

    // The first row of the list, under its 45-pixel header.
    const RECT at = desktop::WindowRect(list->GetSafeHwnd());
    desktop::Click(at.left + 150, at.top + 45 + 20);
    EXPECT_EQ(0, list->Model().List().Selected());
    EXPECT_EQ(0, window->Selected());
    EXPECT_TRUE(blocks[0].m_bSelected);
    EXPECT_FALSE(blocks[1].m_bSelected);
}

}  // namespace
