/*
 * Tests the service sign token. MakeSignAt builds a base64 token for a given time stamp.
 * ScrambleWithSalt XORs each byte with a repeating salt. The token from MakeSign is decoded and
 * scrambled again to check its JSON shape.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "KoCommon/KoChar.h"
#include "KoCommon/ServiceRequest.h"

namespace {

// 28 bytes long; the wrap-around case depends on that length.
const std::string kSalt = "txwqcjm_qmqg_0204_2_91_58_75";

std::string Decode(const std::string& base64)
{
    // Base64 never decodes to more bytes than its input, so this size is enough; resize trims the
    // buffer to the decoded length.
    std::string bytes(base64.size(), '\0');
    int length = 0;
    KoChar::Base64_decode(reinterpret_cast<unsigned char*>(&bytes[0]), length, base64.c_str(),
                          static_cast<int>(base64.size()));
    bytes.resize(length);
    return bytes;
}

TEST(ServiceSign, TokenForAFixedTimeStamp)
{
    // Byte 24 (the quote before the time stamp) XOR '8' would be 0x1A and stays.
    EXPECT_EQ(MakeSignAt("2020-01-01 23:59:59"),
              "D1oCAgYYJDtTV0FLfURbXVEsRj5UQX0PIm0HB0RVR0BOWlx/Q15LUmYKBwkWcxA+SUE0UEF9DRdHOkAwUy5YZjRfMlNudgoGdWZ2"
              "bwp0aHYNbnUHMkw2SUEX");
}

TEST(ServiceSign, ScramblingKeepsBytesThatWouldBecomeZeroSubOrFF)
{
    // A byte is left as it is when XOR with its salt byte would give 0, 0x1A or 0xFF. The salt
    // position still advances past a kept byte.
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    } cases[] = {
        {"plain XOR", "AB", std::string{char('A' ^ 't'), char('B' ^ 'x')}},
        {"a byte equal to the salt stays, the next uses the next salt byte", "tB",
         std::string{'t', char('B' ^ 'x')}},
        {"0x1A stays", std::string{char('t' ^ 0x1A), 'B'}, std::string{char('t' ^ 0x1A), char('B' ^ 'x')}},
        {"0xFF stays", std::string{char('t' ^ 0xFF)}, std::string{char('t' ^ 0xFF)}},
        {"the salt wraps after 28 bytes", kSalt + "t", std::string(29, '\0').replace(0, 28, kSalt).replace(28, 1, "t")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrambleWithSalt(c.in), c.out) << c.name;
}

TEST(ServiceSign, TheCurrentTokenCarriesUserZeroTheTimeAndTheKey)
{
    std::string token = ScrambleWithSalt(Decode(MakeSign()));  // scrambling twice restores the text
    // Only the shape of the time stamp is matched, because MakeSign uses the current time.
    EXPECT_TRUE(std::regex_match(
        token, std::regex(R"(\{"userId":0,"timestamp":"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d",)"
                          R"("appkey":"3B7A0D59E2C41F86A9D03E7C51B2F4A8"\})")))
        << token;
}

}  // namespace
