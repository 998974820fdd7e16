/*
 * Checks three parts of the translation code: Md5Hex against known digests, how LanguageDetection
 * picks the source and target language, and the Baidu translate URL built from the endpoint
 * settings. GetLanguage writes from and to only when its last argument is true; otherwise both
 * stay as they were.
 */
#include "KoCommon/KoTranslate.h"

#include <gtest/gtest.h>

#include <string>

#include "KoCommon/Endpoints.h"

namespace {

TEST(Md5Hex, MatchesTheReferenceSuite)
{
    struct Case {
        std::string in;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // Lengths around the padding boundary (55, 56 and 64 bytes), and bytes above 0x7F.
        {std::string(55, 'x'), "04364420e25c512fd958a70738aa8f72"},
        {std::string(56, 'x'), "668a72d5ba17f08e62dabcafad6db14b"},
        {std::string(64, 'x'), "c1bb4f81d892b2d57947682aeb252456"},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", "7eca689f0d3389d9dea66ae112e5cfd7"},
    };
    // Digests are compared as lower-case hex text; the size in the message identifies the case
    // when the input is not printable.
    for (const Case& c : cases)
        EXPECT_EQ(Md5Hex(c.in), c.digest) << c.in.size() << " bytes";
}

TEST(LanguageDetection, EnglishWhenMoreThan618PerMilleAreLatinLettersOrApostrophes)
{
    struct Case {
        std::u16string text;
        const char* from;
    } cases[] = {
        {u"Hello world!", "en"},       // 10 of 12 units
        {u"ab 中", "zh"},              // 2 of 4
        {u"12345", "zh"},              // digits count against English
        {u"", "zh"},
        {u"don't", "en"},
        {u"abcde123", "en"},           // 5 of 8 = 62.5 %
        {u"abc12", "zh"},              // 60 %
        {u"中文文本", "zh"},
    };
    // English wins only above 618 per mille of UTF-16 units: "abcde123" gives 5 of 8 = 625 and
    // passes, while "abc12" gives 3 of 5 = 600 and fails. An empty text gives zh.
    for (const Case& c : cases) {
        // Sentinel values that show whether GetLanguage wrote both outputs.
        std::string from = "x", to = "y";
        LanguageDetection::GetLanguage(c.text, from, to, true);
        EXPECT_EQ(from, c.from) << c.text.size() << " units";
        // The target is always the other of en and zh.
        EXPECT_EQ(to, std::string(c.from) == "en" ? "zh" : "en");
    }
    std::string from = "x", to = "y";
    LanguageDetection::GetLanguage(u"Hello", from, to, false);
    EXPECT_EQ(from + to, "xy");
}

TEST(BaiduTranslateUrl, SignsTheUnencodedTextAndEncodesTheQuery)
{
    // Load must fail on a missing file, so the URL base comes from Endpoints::Current without any
    // settings file on disk.
    ASSERT_FALSE(Endpoints::Load("no such folder/Endpoints.ini"));
    const std::string text = "\xE4\xBD\xA0\xE5\xA5\xBD";  // 你好
    // The query text is percent-encoded byte by byte; by the test's name, the sign is computed
    // over the unencoded bytes.
    EXPECT_EQ(BaiduTranslateUrl(text, "zh", "en"),
              Endpoints::Current().strTranslateApi + "/api/trans/vip/translate?q=%E4%BD%A0%E5%A5%BD&from=zh&to=en"
              "&appid=20190314000355102&salt=2718281828&sign=89adf14e84c450ca97b7ccdbae8c3dea");
}

}  // namespace
