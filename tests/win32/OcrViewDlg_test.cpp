// The OCR window against a gateway that misbehaves: opened the way the
// overlay opens it, each bad peer leaves its own status text on the open
// window once the worker has ended, and no block.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>

#include "DesktopTestSupport.h"
#include "KoCommon/KoUI.h"
#include "KoCommon/ServiceRequest.h"
#include "OcrViewDlg.h"
#include "StandIns.h"
#include "uikit/DibImage.h"

using Application = desktop::RecordedApplication;

namespace {

constexpr POINT kCorner{300, 200};
constexpr int kWorkerMilliseconds = 40000;  // the longest the worker may take here

// A small picture of soft gradients.
uikit::PixelImage Picture() {
    uikit::PixelImage image(200, 100);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) image.At(x, y) = 0xFF000000u | (x << 16) | (y << 8) | 128;
    return image;
}

// Random pixels: JPEG hardly shrinks them, so the picture's Base64 text
// crosses the size limit.
uikit::PixelImage Noise() {
    uikit::PixelImage image(3000, 2400);
    std::uint32_t state = 12345;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.At(x, y) = 0xFF000000u | (state >> 8);
        }
    return image;
}

// The length of the picture's JPEG as Base64 text, encoded as the window encodes it.
std::size_t Base64LengthOfJpeg(const uikit::PixelImage& image) {
    uikit::CDibImage dib;
    if (!dib.Create(image.Width(), image.Height())) return 0;
    for (int y = 0; y < image.Height(); ++y)
        std::memcpy(&dib.View().At(0, y), image.Row(y), static_cast<std::size_t>(image.Width()) * 4);
    return (EncodeJpeg(dib.Bitmap()).size() + 2) / 3 * 4;
}

struct BadPeer {
    const char* name;
    const char* scenario;  // of the gateway stand-in
    std::u16string status;
    int timeout = kRecognitionTimeout;  // the client's, in seconds
    bool oversized = false;             // a picture too large to send
};

void PrintTo(const BadPeer& peer, std::ostream* out) { *out << peer.name; }

class OcrViewBadPeerTest : public testing::TestWithParam<BadPeer> {
protected:
    void SetUp() override { desktop::MovePointer(5, 5); }
    void TearDown() override {
        COcrViewDlg::ReleaseSlot();
        COcrViewDlg::SetRequestTimeout(kRecognitionTimeout);
    }

    Application m_application;
};

TEST_P(OcrViewBadPeerTest, LeavesItsStatusTextOnTheWindow) {
    const BadPeer& peer = GetParam();
    StandIns::Scenarios scenarios;
    scenarios.gateway = peer.scenario;
    StandIns::Use(scenarios);
    COcrViewDlg::SetRequestTimeout(peer.timeout);
    const uikit::PixelImage picture = peer.oversized ? Noise() : Picture();
    if (peer.oversized) ASSERT_GE(Base64LengthOfJpeg(picture), kMaxImageBase64);

    const auto start = std::chrono::steady_clock::now();
    COcrViewDlg* window = COcrViewDlg::Open(0, picture, kCorner);
    ASSERT_NE(nullptr, window);
    ASSERT_TRUE(::IsWindowVisible(window->GetSafeHwnd()));
    ASSERT_TRUE(desktop::PumpUntil([window] { return !window->WorkerRunning(); }, kWorkerMilliseconds))
        << "the worker did not end";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_TRUE(window->View().StatusVisible());
    EXPECT_TRUE(window->View().Status() == peer.status);
    EXPECT_TRUE(window->View().Blocks().empty());
    EXPECT_TRUE(::IsWindowVisible(window->GetSafeHwnd())) << "the window stays open with its message";
    // Only a refusal tells the main window; nothing asks the process to end.
    const bool refused = std::string(peer.scenario) == "badcode";
    EXPECT_EQ(Application::exits, refused ? std::vector<int>{KoUI::MainMenu_NoPermission} : std::vector<int>{});

    const std::size_t sent = StandIns::Received("gateway").size();
    EXPECT_EQ(sent, peer.oversized ? 0u : 1u);
    if (peer.timeout != kRecognitionTimeout)
        EXPECT_LT(seconds, peer.timeout + 5.0) << "the client gave up before the stand-in answered";
}

// The slow gateway answers after 15 s, later than the client's 3 s.
INSTANTIATE_TEST_SUITE_P(
    Gateway, OcrViewBadPeerTest,
    testing::Values(BadPeer{"refused", "badcode", u"图片识别失败：账号权限不够"},
                    BadPeer{"no_retCode", "nocode", u"图片识别失败：连接服务器失败"},
                    BadPeer{"not_JSON", "notjson", u"图片识别失败：连接服务器失败"},
                    BadPeer{"reset", "reset", u"图片识别失败：未能连接服务器"},
                    BadPeer{"slower_than_the_time_out", "slow-15", u"图片识别失败：未能连接服务器", 3},
                    BadPeer{"oversized_image", "ok", u"您截取的图片过大", kRecognitionTimeout, true}),
    [](const testing::TestParamInfo<BadPeer>& info) { return std::string(info.param.name); });

}  // namespace
