/*
 * Checks the gateway's reading of a request before any recognition: ReadImageField accepts only
 * standard, padded Base64 without whitespace and shorter than kMaxImageBase64, TextKindOf maps a
 * path segment to a kind, and ParseOptions reads the command line with its defaults. Each check
 * runs over a table of cases with the expected code or values.
 */
#include <gtest/gtest.h>

#include <string>

#include "GatewayRequest.h"
#include "KoCommon/ServiceRequest.h"
#include "Options.h"

namespace {

TEST(GatewayRequest, TheImageFieldIsStrictBase64WithinTheClientsLimit)
{
    struct Case {
        const char* name;
        FormFields form;
        RetCode expected;
        std::string bytes;
    } cases[] = {
        {"no field", {{"sign", "x"}}, RetCode::NoImage, ""},
        {"empty field", {{"image", ""}}, RetCode::NoImage, ""},
        {"whole groups", {{"image", "QUJD"}}, RetCode::Ok, "ABC"},
        {"one pad", {{"image", "QUI="}}, RetCode::Ok, "AB"},
        {"two pads", {{"image", "QQ=="}}, RetCode::Ok, "A"},
        {"three pads", {{"image", "Q==="}}, RetCode::BadBase64, ""},
        {"cut short", {{"image", "QUJ"}}, RetCode::BadBase64, ""},
        {"a space", {{"image", "QU JD"}}, RetCode::BadBase64, ""},
        {"a line break", {{"image", "QUJD\nQUJD"}}, RetCode::BadBase64, ""},
        {"a pad inside", {{"image", "QQ==QUJD"}}, RetCode::BadBase64, ""},
        {"URL alphabet", {{"image", "-_-_"}}, RetCode::BadBase64, ""},
        {"at the limit", {{"image", std::string(kMaxImageBase64, 'A')}}, RetCode::ImageTooLarge, ""},
    };
    // Bytes are compared for refused fields too, where they are expected to stay empty.
    for (const Case& c : cases) {
        std::string bytes;
        EXPECT_EQ(ReadImageField(c.form, bytes), c.expected) << c.name;
        EXPECT_EQ(bytes, c.bytes) << c.name;
    }
    // Four characters short of the limit is accepted; each group of four Base64 characters decodes
    // to three bytes, hence (kMaxImageBase64 - 4) / 4 × 3 bytes.
    std::string bytes;
    EXPECT_EQ(ReadImageField({{"image", std::string(kMaxImageBase64 - 4, 'A')}}, bytes), RetCode::Ok);
    EXPECT_EQ(bytes.size(), (kMaxImageBase64 - 4) / 4 * 3);
}

TEST(GatewayRequest, PathSegmentsNameTheKind)
{
    // Matching is case-sensitive (BaiduOcr is Unknown), several segments share a kind, and
    // invoices and bank cards are known but NotServed, which the gateway answers with 3001 rather
    // than the 3002 of unknown paths.
    EXPECT_EQ(TextKindOf("baiduOcr"), TextKind::Lines);
    EXPECT_EQ(TextKindOf("handwriting"), TextKind::Lines);
    EXPECT_EQ(TextKindOf("numbers"), TextKind::Numbers);
    EXPECT_EQ(TextKindOf("vatInvoice"), TextKind::NotServed);
    EXPECT_EQ(TextKindOf("bankcard"), TextKind::NotServed);
    EXPECT_EQ(TextKindOf("BaiduOcr"), TextKind::Unknown);
}

TEST(GatewayRequest, CommandLine)
{
    struct Case {
        std::vector<std::string> args;
        bool bParsed;
        std::string host;
        int port, skew;
        std::string translateUrl;
    } cases[] = {
        {{}, true, "127.0.0.1", 8443, 10, ""},
        {{"--listen", "0.0.0.0:9000", "--max-skew", "0"}, true, "0.0.0.0", 9000, 0, ""},
        {{"--listen", "127.0.0.1:0", "--translate-url", "http://127.0.0.1:5000"}, true, "127.0.0.1", 0, 10,
         "http://127.0.0.1:5000"},
        {{"--listen", "127.0.0.1"}, false, "", 0, 0, ""},
        {{"--listen", "127.0.0.1:70000"}, false, "", 0, 0, ""},
        {{"--max-skew", "-1"}, false, "", 0, 0, ""},
        {{"--state"}, false, "", 0, 0, ""},
        {{"--verbose"}, false, "", 0, 0, ""},
    };
    for (const Case& c : cases) {
        GatewayOptions options;
        std::string error;
        ASSERT_EQ(ParseOptions(c.args, options, error), c.bParsed) << testing::PrintToString(c.args);
        if (!c.bParsed) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(options.strHost, c.host);
        EXPECT_EQ(options.nPort, c.port);
        EXPECT_EQ(options.nMaxSkewMinutes, c.skew);
        EXPECT_EQ(options.strTranslateUrl, c.translateUrl);
    }
}

}  // namespace
