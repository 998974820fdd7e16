/*
 * Translates UTF-16 text between Chinese and English over HTTP. Translate and Translate_2 convert
 * the text to UTF-8 and call TranslateViaGateway, which posts a signed form to the configured
 * gateway and falls back to the Baidu translation API through TranslateViaBaidu when the post
 * fails. Translate_2 can first pick the direction from the share of Latin letters in the text.
 * Both replies are read from JSON and unescaped before being returned as UTF-16.
 */
#include "KoCommon/KoTranslate.h"

#include "KoCommon/Endpoints.h"
#include "KoCommon/HttpClient.h"
#include "KoCommon/KoChar.h"
#include "KoCommon/ServiceRequest.h"
#include "KoCommon/VoJson.h"

namespace {

const char kBaiduAppId[] = "20190314000355102";
const char kBaiduSalt[] = "2718281828";
const char kBaiduSecret[] = "Qm9KbV2cGp2FaM1oQq4K";

bool IsEnglish(const std::u16string& text)
{
    const double n = static_cast<double>(text.size());
    // The text counts as English once ASCII letters and apostrophes pass 61.8% of its units: for
    // 10 units the threshold is 6, but 6/10 fails the ratio test, so a seventh letter is needed.
    // Empty text gives false.
    const long threshold = static_cast<long>(n * 0.618);
    long count = 0;
    for (char16_t unit : text) {
        if ((unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || unit == u'\'')
            ++count;
        // Returns as soon as enough letters are seen, without scanning the rest.
        if (count >= threshold && count / n > 0.618)
            return true;
    }
    return false;
}

}  // namespace

void LanguageDetection::GetLanguage(const std::u16string& text, std::string& from, std::string& to, bool detect)
{
    // With detection off, from and to keep what the caller passed in; Translate_2 passes empty
    // strings.
    if (!detect)
        return;
    bool english = IsEnglish(text);
    from = english ? "en" : "zh";
    to = english ? "zh" : "en";
}

std::u16string CKoTranslate::Translate(const std::u16string& text, const std::string& from, const std::string& to)
{
    // Empty input returns at once, with no request made.
    if (text.empty())
        return text;
    return TranslateViaGateway(KoChar::KoUnicodeTCHAR_2_Utf8(text.c_str()), from, to);
}

std::u16string CKoTranslate::Translate_2(const std::u16string& text, bool detect)
{
    if (text.empty())
        return text;
    std::string from, to;
    LanguageDetection::GetLanguage(text, from, to, detect);
    return TranslateViaGateway(KoChar::KoUnicodeTCHAR_2_Utf8(text.c_str()), from, to);
}

std::u16string TranslateViaGateway(const std::string& utf8Text, const std::string& from, const std::string& to)
{
    CHttpClient client;
    int result = client.PostForm(Endpoints::Current().strGateway + "/orlek/translate",
                                 {{"from", from}, {"to", to}, {"text", utf8Text}, {"platform", "AUTO"},
                                  {"sign", MakeSign()}, {"version", "2"}});
    // Only a non-zero transport result goes to the second service; a reply that arrived without a
    // translation does not.
    if (result != 0)
        return TranslateViaBaidu(utf8Text, from, to);
    CJsonDoc reply;
    reply.Load(client.m_strResponse.c_str());
    // The translation is unescaped, cut at its first NUL, and converted from UTF-8.
    return KoChar::KoUtf8_2_CString(KoChar::EscapeCharProcess(reply.GetValue("retVal^transResult")));
}

std::string BaiduTranslateUrl(const std::string& utf8Text, const std::string& from, const std::string& to)
{
    // The signature hashes the raw UTF-8 text, while the URL carries the percent-encoded text.
    std::string sign = Md5Hex(kBaiduAppId + utf8Text + kBaiduSalt + kBaiduSecret);
    return Endpoints::Current().strTranslateApi + "/api/trans/vip/translate?q=" + KoChar::Utf8_2_Urlcode(utf8Text) +
           "&from=" + from + "&to=" + to + "&appid=" + kBaiduAppId + "&salt=" + kBaiduSalt + "&sign=" + sign;
}

std::u16string TranslateViaBaidu(const std::string& utf8Text, const std::string& from, const std::string& to)
{
    // The transport result does not matter: a failed transfer leaves no usable reply.
    CHttpClient client;
    client.Get(BaiduTranslateUrl(utf8Text, from, to), "");
    CJsonDoc reply;
    reply.Load(client.m_strResponse.c_str());
    // An empty value, from a failed transfer or an error reply, gives an empty result.
    std::string translation = reply.GetValue("trans_result^dst");
    if (translation.empty())
        return std::u16string();
    // The value may hold backslash-u escapes, which become UTF-16 units.
    return KoChar::BaiduUrlUnicode_2_TCHAR(translation);
}
