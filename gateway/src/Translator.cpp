/*
 * Sends text to a translation server and wraps every outcome in the client's envelope. A missing
 * base URL or empty text answers Ok at once, without a request. Otherwise missing languages are
 * detected, the base URL is split into origin and path prefix, and the text is posted as JSON to
 * prefix + "/translate". A reply counts as a translation only when the status is 200, the body
 * parses and it carries no "error" text. Every other outcome becomes TranslationFailed with the
 * server's error or a fixed message.
 */
#include "Translator.h"

#include <httplib.h>

#include "EngineReplies.h"
#include "KoCommon/KoChar.h"
#include "KoCommon/KoTranslate.h"
#include "KoCommon/VoJson.h"

namespace {

// The client gives a translation three seconds in all.
constexpr time_t kConnectSeconds = 1;
// The connect and read limits add up to those three seconds.
constexpr time_t kReadSeconds = 2;

std::string RequestBody(const std::string& text, const std::string& from, const std::string& to)
{
    // Only the text is escaped; the language codes go in as they are.
    return "{" + VoJson::SpliteString("q", EscapeJsonText(text), true) + VoJson::SpliteString("source", from, true) +
           VoJson::SpliteString("target", to, true) + VoJson::SpliteString("format", "text", false) + "}";
}

// "http://host:port/prefix" -> ("http://host:port", "/prefix"), so that a
// server behind a path prefix can be named.
std::pair<std::string, std::string> SplitUrl(const std::string& url)
{
    // The search for the path's slash starts after "://", so the scheme's own slashes are skipped;
    // without a scheme it starts at 0.
    size_t scheme = url.find("://");
    size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (path == std::string::npos)
        return {url, ""};
    std::string prefix = url.substr(path);
    while (!prefix.empty() && prefix.back() == '/')
        prefix.pop_back();
    return {url.substr(0, path), prefix};
}

}  // namespace

std::string CTranslator::Translate(const std::string& utf8Text, std::string from, std::string to) const
{
    if (m_strBaseUrl.empty())
        return TranslationEnvelope(RetCode::Ok, "", "no translation engine is configured");
    if (utf8Text.empty())
        return TranslationEnvelope(RetCode::Ok, "", "");
    // If either language is missing, both go to detection, which works on the text converted from
    // UTF-8.
    if (from.empty() || to.empty())
        LanguageDetection::GetLanguage(KoChar::KoUtf8_2_CString(utf8Text), from, to, true);
    auto [origin, prefix] = SplitUrl(m_strBaseUrl);
    httplib::Client client(origin);
    client.set_connection_timeout(kConnectSeconds);
    client.set_read_timeout(kReadSeconds);
    httplib::Result result = client.Post((prefix + "/translate").c_str(), RequestBody(utf8Text, from, to), "application/json");
    // No result means no HTTP reply arrived at all; a reply with a bad status is handled below.
    if (!result)
        return TranslationEnvelope(RetCode::TranslationFailed, "", "the translation server did not answer");
    CJsonDoc reply;
    reply.Load(result->body.c_str());
    // The error field is read before the checks, so the server's own message is preferred over the
    // generic refusal text.
    std::string error = DecodeJsonString(reply.GetValue("error"));
    if (result->status != 200 || !reply.m_bValid || !error.empty())
        return TranslationEnvelope(RetCode::TranslationFailed, "",
                                   error.empty() ? "the translation server refused the text" : error);
    return TranslationEnvelope(RetCode::Ok, DecodeJsonString(reply.GetValue("translatedText")), "");
}
