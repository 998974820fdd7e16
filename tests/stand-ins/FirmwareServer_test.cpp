// Keyflash's firmware server client against the firmware server stand-in:
// the exact requests, the messages of every outcome, and Download's results.
#include "FirmwareServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include "IntelHex.h"
#include "KeyflashTexts.h"
#include "KoCommon/HttpClient.h"
#include "StandIns.h"

namespace {

const char* const kVersionPath = "/dfs/hardware/judge/latest/version";
const char* const kDownloadPath = "/dfs/hardware/install/download";

// What one update run leaves behind: the client's answer, the display's last state and the
// downloaded bytes. The failure cases below expect the bytes to be empty.
struct Outcome {
    bool ok;
    UpdateDisplay::State shown;
    std::vector<unsigned char> firmware;
};

Outcome Update(const std::string& scenario, const char16_t* commandLine = u"HidType.TZ40")
{
    UpdateDisplay display(uikit::UiRect{40, 125, 340, 128}, uikit::UiRect{40, 125, 40, 128});
    std::vector<unsigned char> firmware;
    const bool ok = FirmwareServer::QueryAndDownloadFirmware(StandIns::Base("firmware", scenario),
                                                             HidTypeSelection::FromCommandLine(commandLine), display,
                                                             firmware);
    return Outcome{ok, display.Read(), firmware};
}

TEST(FirmwareServer, QueriesThenDownloadsTheNamedFileIntoMemory)
{
    // The hid type is found even after another word ("x"), and V40 then shows up both in the
    // query's deviceType and in the status text.
    const Outcome outcome = Update("ok", u"x HidType.V40");
    ASSERT_TRUE(outcome.ok);
    EXPECT_TRUE(IsWellFormedIntelHex(outcome.firmware.data(), outcome.firmware.size()));
    EXPECT_EQ(outcome.firmware.size(), 11276u);
    EXPECT_EQ(outcome.shown.status, u"V40固件下载中......");  // flashing replaces it
    EXPECT_EQ(outcome.shown.percentText, u"100%");

    const auto received = StandIns::Received("firmware");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Get("method"), "GET");
    EXPECT_EQ(received[0].Get("path"), kVersionPath);
    EXPECT_EQ(received[0].Get("query"), "type=mouse&system=mac&deviceType=V40");
    EXPECT_EQ(received[1].Get("path"), kDownloadPath);
    EXPECT_EQ(received[1].Get("query"), "fileName=TZ40%20v1%2E2%2Ehex");  // "TZ40 v1.2.hex"
}

TEST(FirmwareServer, EveryFailureShowsItsMessageInRed)
{
    struct Case {
        const char* scenario;
        std::u16string message;
        size_t requests;
    } cases[] = {
        {"none", u"服务器上没有最新的固件", 1},      // no model in front
        {"numeric", u"TZ40固件查询失败", 1},         // code 0, not "0000"
        {"notjson", u"TZ40固件查询失败", 1},
        {"empty", u"TZ40固件查询失败", 1},
        {"reset", u"TZ40固件查询失败", 1},
        {"zero", u"TZ40固件下载失败", 2},
        {"badsum", u"TZ40固件下载失败", 2},          // never handed to the library
        {"html", u"TZ40固件下载失败", 2},
        {"truncated", u"TZ40固件下载失败", 2},
        {"cut", u"TZ40固件下载失败", 2},
    };
    // A failed query stops after one request and shows the query message. A failed download has
    // made both requests and shows the download message. Either way no firmware is returned and
    // the status is not marked ok.
    for (const Case& c : cases) {
        const Outcome outcome = Update(c.scenario);
        EXPECT_FALSE(outcome.ok) << c.scenario;
        EXPECT_EQ(outcome.shown.status, c.message) << c.scenario;
        EXPECT_FALSE(outcome.shown.statusOk) << c.scenario;
        EXPECT_TRUE(outcome.firmware.empty()) << c.scenario;
    }
    // All under one tag: count them together.
    size_t expected = 0;
    for (const Case& c : cases)
        expected += c.requests;
    EXPECT_EQ(StandIns::Received("firmware").size(), expected);
}

TEST(FirmwareServer, AnEmptyInstallNameIsStillDownloaded)
{
    // An empty installName does not stop the client: it still makes the download request, with an
    // empty fileName value.
    EXPECT_TRUE(Update("noname").ok);
    const auto received = StandIns::Received("firmware");
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].Get("query"), "fileName=");
}

TEST(FirmwareServer, ReadsTheVersionReply)
{
    struct Case {
        const char* body;
        const char* code;
        const char* installName;
    } cases[] = {
        {R"({"code":"0000","data":{"bin":{"installName":"a b.hex"}}})", "0000", "a b.hex"},
        {R"({"code":"2222"})", "2222", ""},
        {R"({"code":0})", "0", ""},
        {"<html>", "", ""},
        {"", "", ""},
    };
    // The code is kept as text whatever its JSON type was, so the number 0 becomes "0". A body
    // that is not JSON, or that lacks the fields, gives empty strings instead of an error.
    for (const Case& c : cases) {
        const FirmwareServer::VersionReply reply = FirmwareServer::ReadVersionReply(c.body);
        EXPECT_EQ(reply.code, c.code) << c.body;
        EXPECT_EQ(reply.installName, c.installName) << c.body;
    }
}

// Progress as the window sees it, every report of one download.
std::vector<int> g_reports;

TEST(HttpClientDownload, ReportsItsResultAndProgress)
{
    struct Case {
        const char* scenario;
        int result;
        size_t size;
        bool reachesHundred;  // without a length the percentage stays 0
    } cases[] = {
        {"ok", 0, 11276, true},
        {"nolength", 0, 11276, false},
        {"nul", 0, 6, true},
        {"zero", -2, 0, false},
        {"reset", -2, 0, false},
    };
    for (const Case& c : cases) {
        CHttpClient client;
        g_reports.clear();
        // The lambda captures nothing, so it can serve as a plain callback; that is why the
        // reports go to a global that is cleared before each case.
        client.m_pfnProgress = [](int percent, void*) { g_reports.push_back(percent); };
        const std::string url = StandIns::Base("firmware", c.scenario) + kDownloadPath + "?fileName=";
        // A download that ends before any body byte arrives ("zero", "reset") returns -2, not a
        // libcurl code, and keeps a size of 0.
        EXPECT_EQ(client.Download(url.c_str()), c.result) << c.scenario;
        EXPECT_EQ(client.m_download.Size(), c.size) << c.scenario;
        // A successful download keeps one zero byte past Size, so the data also reads as a C
        // string. The "nul" case shows that zero bytes inside the body do not cut the size short.
        if (c.size)
            EXPECT_EQ(client.m_download.Data()[c.size], 0) << c.scenario;
        for (int percent : g_reports)
            EXPECT_TRUE(percent >= 0 && percent <= 100) << c.scenario;
        // Only the last report counts. With no length in the reply ("nolength") the reports stay
        // at 0, even though all 11276 bytes arrive.
        const bool hundred = !g_reports.empty() && g_reports.back() == 100;
        EXPECT_EQ(hundred, c.reachesHundred) << c.scenario;
    }
}

TEST(HttpClientDownload, ATransferThatFailsKeepsNothing)
{
    CHttpClient client;
    const std::string cut = StandIns::Base("firmware", "cut") + kDownloadPath;
    // A body cut off mid-transfer gives libcurl's partial-file code, and the client drops what it
    // had: Data is null, not an empty buffer.
    EXPECT_EQ(client.Download(cut.c_str()), CURLE_PARTIAL_FILE);
    EXPECT_EQ(client.m_download.Data(), nullptr);
    EXPECT_EQ(client.m_download.Size(), 0u);
    // Nothing listens on port 9 of the loopback address: not one byte.
    EXPECT_EQ(client.Download("http://127.0.0.1:9/x"), -2);
}

}  // namespace
