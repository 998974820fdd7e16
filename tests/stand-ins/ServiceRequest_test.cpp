#include "KoCommon/ServiceRequest.h"

#include <gtest/gtest.h>

#include "StandIns.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Runs a recognition against the gateway stand-in, collecting what the window would see.
struct Recognition {
    std::vector<std::u16string> shown;
    // Counts noPermission calls; the tests expect exactly one, and only for NoPermission.
    int noPermissionCalls = 0;
    RecognitionResult result;

    Recognition(const std::string& gatewayScenario, const std::string& image, RecognitionRequest request = {})
    {
        StandIns::Scenarios scenarios;
        scenarios.gateway = gatewayScenario;
        StandIns::Use(scenarios);
        RecognitionSink sink;
        sink.showStatus = [this](const std::u16string& text) { shown.push_back(text); };
        sink.noPermission = [this] {
            // The no-permission call must come before any status text. If a message was already
            // shown, this expectation fails.
            EXPECT_TRUE(shown.empty()) << "the menu call comes before the message";
            ++noPermissionCalls;
        };
        result = RecognizeBase64(image, request, sink);
    }
};

TEST(Recognition, SendsASignedFormAndReturnsTheUnescapedEngineReply)
{
    Recognition ocr("ok", "aW1hZ2U=");
    ASSERT_EQ(ocr.result.status, RecognitionStatus::Ok);
    EXPECT_TRUE(ocr.shown.empty());
    EXPECT_NE(ocr.result.strContent.find("{\"log_id\": "), std::string::npos) << ocr.result.strContent;
    EXPECT_NE(ocr.result.strContent.find("\"words\": \"识别的第一行\""), std::string::npos);

    auto received = StandIns::Received("gateway");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Get("path"), "/baidu/baiduOcr");
    auto fields = received[0].Fields();
    // Exactly three fields, in name order: image, sign, version. Only the sign field's name is
    // compared, not its value.
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>("image", "aW1hZ2U=")));
    EXPECT_EQ(fields[1].first, "sign");  // the stand-in refuses a sign it cannot decode
    EXPECT_EQ(fields[2], (std::pair<std::string, std::string>("version", "2")));
}

TEST(Recognition, GoesToTheEngineOfTheRequest)
{
    struct Case {
        RecognitionRequest request;
        const char* path;
    } cases[] = {
        {{true, 0}, "/iflytek/itr"},     {{false, 0}, "/baidu/baiduOcr"},    {{false, 1}, "/baidu/handwriting"},
        {{false, 2}, "/baidu/numbers"},  {{false, 3}, "/baidu/baiduOcr"},    {{false, 4}, "/baidu/vatInvoice"},
        {{false, 5}, "/baidu/baiduOcr"}, {{false, 6}, "/baidu/bankcard"},    {{false, 7}, "/baidu/baiduOcr"},
        {{false, -1}, "/baidu/baiduOcr"},
    };
    for (const Case& c : cases) {
        Recognition recognition("ok", "eA==", c.request);
        EXPECT_EQ(recognition.result.status, RecognitionStatus::Ok) << c.path;
        // back() is used because every case records under the same tag.
        EXPECT_EQ(StandIns::Received("gateway").back().Get("path"), c.path);
    }
    Recognition itr("ok", "eA==", {true, 0});
    EXPECT_NE(itr.result.strContent.find("\"message\": \"success\""), std::string::npos);
}

TEST(Recognition, ShowsTheFixedMessageOfEachFailure)
{
    struct Case {
        const char* scenario;
        RecognitionStatus status;
        std::u16string message;
    } cases[] = {
        {"reset", RecognitionStatus::NoConnection, u"图片识别失败：未能连接服务器"},
        {"nocode", RecognitionStatus::NoRetCode, u"图片识别失败：连接服务器失败"},
        {"badcode", RecognitionStatus::NoPermission, u"图片识别失败：账号权限不够"},
        {"http500", RecognitionStatus::NotJson, u"图片识别失败：连接服务器失败"},
        {"notjson", RecognitionStatus::NotJson, u"图片识别失败：连接服务器失败"},
        {"empty", RecognitionStatus::NotJson, u"图片识别失败：连接服务器失败"},
        {"redirect", RecognitionStatus::NotJson, u"图片识别失败：连接服务器失败"},
    };
    for (const Case& c : cases) {
        Recognition recognition(c.scenario, "eA==");
        EXPECT_EQ(recognition.result.status, c.status) << c.scenario;
        EXPECT_TRUE(recognition.result.strMessage == c.message) << c.scenario;
        EXPECT_EQ(recognition.shown, std::vector<std::u16string>{c.message}) << c.scenario;
        EXPECT_EQ(recognition.noPermissionCalls, c.status == RecognitionStatus::NoPermission ? 1 : 0) << c.scenario;
    }
}

TEST(Recognition, SendsImagesUpToTheLimitAndRefusesLargerOnes)
{
    // One character under kMaxImageBase64 is accepted and sent whole: 4194303 characters.
    // kMaxImageBase64 characters are refused before any request is made.
    Recognition largest("ok", std::string(kMaxImageBase64 - 1, 'A'));
    EXPECT_EQ(largest.result.status, RecognitionStatus::Ok);
    auto received = StandIns::Received("gateway");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Fields().at(0).second.size(), 4194303u);

    Recognition tooLarge("ok", std::string(kMaxImageBase64, 'A'));
    EXPECT_EQ(tooLarge.result.status, RecognitionStatus::ImageTooLarge);
    EXPECT_EQ(tooLarge.shown, std::vector<std::u16string>{u"您截取的图片过大"});
    EXPECT_EQ(StandIns::Received("gateway").size(), 1u) << "nothing more was sent";
}

TEST(Recognition, EncodesJpegBytesAsBase64)
{
    StandIns::Use({});
    // The four bytes make one full 3-byte group (4 characters) plus one byte left over (2
    // characters and "=="), 8 characters in all.
    RecognitionResult result = RecognizeJpeg(std::string("\xFF\xD8\xFF\xE0", 4), {}, {});
    EXPECT_EQ(result.status, RecognitionStatus::Ok);
    EXPECT_EQ(StandIns::Received("gateway").at(0).Fields().at(0).second, "/9j/4A==");
}

}  // namespace
