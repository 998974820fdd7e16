/*
 * Checks CheckSign on signs built the way the client builds them: a JSON token with user id, local
 * time stamp and application key, scrambled with ScrambleWithSalt and Base64-encoded. The first
 * test covers the key, the time window and malformed signs; the second builds tokens in which one
 * byte comes out of the scrambling unchanged and expects such signs to be accepted.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "KoCommon/KoChar.h"
#include "KoCommon/ServiceRequest.h"
#include "SignCheck.h"

namespace {

// TokenKeeping reads it at the token's byte position, wrapping with the modulo.
const std::string kSalt = "txwqcjm_qmqg_0204_2_91_58_75";

// tm_isdst = -1 lets mktime decide whether summer time applies, so Stamp prints back the same hour
// and minute.
std::time_t LocalTime(int hour, int minute)
{
    std::tm fields{};
    fields.tm_year = 2026 - 1900;
    fields.tm_mon = 2;
    fields.tm_mday = 1;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

std::string Stamp(std::time_t when)
{
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&when));
    return text;
}

std::string Sign(const std::string& token)
{
    std::string scrambled = ScrambleWithSalt(token);
    return KoChar::Base64_encode(reinterpret_cast<const unsigned char*>(scrambled.data()),
                                 static_cast<int>(scrambled.size()));
}

std::string Token(const std::string& stamp, const std::string& key, const std::string& tail = "")
{
    // Plain concatenation without escaping; tail is spliced in before the closing brace so that
    // extra members can be added.
    return R"({"userId":0,"timestamp":")" + stamp + R"(","appkey":")" + key + "\"" + tail + "}";
}

// A token whose byte after the extra member's opening quote scrambles to
// `kept`, so that the client leaves it as it is.
std::string TokenKeeping(unsigned char kept, const std::string& stamp)
{
    std::string head = Token(stamp, kApplicationKey, R"(,"pad":")");
    head.pop_back();  // the closing brace
    size_t at = head.size();
    // The appended byte sits at index at, the first byte of the pad value, and is the salt byte
    // for that position XORed with kept.
    head += static_cast<char>(static_cast<unsigned char>(kSalt[at % kSalt.size()]) ^ kept);
    return head + "\"}";
}

TEST(GatewaySign, TokensAreCheckedForKeyAndTime)
{
    const std::time_t now = LocalTime(12, 0);
    // The window is ten minutes either way: 9 minutes off is accepted, 11 is StaleSign, and a
    // policy of 0 switches the time check off. Anything that does not decode to a token with the
    // right key and a time stamp of exactly this shape is BadSign, an unscrambled token included.
    const SignPolicy tenMinutes{10};
    struct Case {
        const char* name;
        std::string sign;
        SignPolicy policy;
        RetCode expected;
    } cases[] = {
        {"the client's own token", MakeSignAt(Stamp(now)), tenMinutes, RetCode::Ok},
        {"nine minutes behind", MakeSignAt(Stamp(LocalTime(11, 51))), tenMinutes, RetCode::Ok},
        {"nine minutes ahead", MakeSignAt(Stamp(LocalTime(12, 9))), tenMinutes, RetCode::Ok},
        {"eleven minutes behind", MakeSignAt(Stamp(LocalTime(11, 49))), tenMinutes, RetCode::StaleSign},
        {"eleven minutes ahead", MakeSignAt(Stamp(LocalTime(12, 11))), tenMinutes, RetCode::StaleSign},
        {"a day old, with the time check off", MakeSignAt("2026-02-28 12:00:00"), SignPolicy{0}, RetCode::Ok},
        {"wrong key", Sign(Token(Stamp(now), "3B7A0D59E2C41F86A9D03E7C51B2F4A9")), tenMinutes, RetCode::BadSign},
        {"no key", Sign(R"({"userId":0,"timestamp":")" + Stamp(now) + "\"}"), tenMinutes, RetCode::BadSign},
        {"a time stamp of another shape", Sign(Token("2026-03-01T12:00:00", kApplicationKey)), tenMinutes,
         RetCode::BadSign},
        {"missing", "", tenMinutes, RetCode::BadSign},
        {"not Base64", "eyJ1c2VySWQiOjB9!!", tenMinutes, RetCode::BadSign},
        {"Base64 of something that is not a token", "aGVsbG8gd29ybGQ=", tenMinutes, RetCode::BadSign},
        {"unscrambled token", KoChar::Base64_encode(reinterpret_cast<const unsigned char*>("{}"), 2), tenMinutes,
         RetCode::BadSign},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckSign(c.sign, now, c.policy), c.expected) << c.name;
}

TEST(GatewaySign, BytesTheScramblingKeptAreReadBack)
{
    const std::time_t now = LocalTime(12, 0);
    for (unsigned char kept : {0x00, 0x1A, 0xFF}) {
        std::string token = TokenKeeping(kept, Stamp(now));
        std::string sign = Sign(token);
        // The buffer is as long as the sign, more than its decoded bytes need; it is cut to the
        // decoded length afterwards.
        std::string scrambled(sign.size(), '\0');
        int length = 0;
        KoChar::Base64_decode(reinterpret_cast<unsigned char*>(&scrambled[0]), length, sign.c_str(),
                              static_cast<int>(sign.size()));
        scrambled.resize(static_cast<size_t>(length));
        // The token ends with the kept byte, a quote and the closing brace, so the kept byte is
        // three from the end.
        size_t at = token.size() - 3;
        ASSERT_EQ(scrambled[at], token[at]) << "byte 0x" << std::hex << int(kept) << " was not kept";
        EXPECT_EQ(CheckSign(sign, now, SignPolicy{}), RetCode::Ok) << "kept byte 0x" << std::hex << int(kept);
    }
}

}  // namespace
