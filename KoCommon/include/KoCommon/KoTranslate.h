#pragma once
// Translation between Chinese and English: through the service gateway, and
// directly through the public translation API only when the gateway cannot
// be reached at all. Every call blocks until the reply or the time-out; every
// failure gives an empty text.

#include <string>

#include "KoCommon/KoExport.h"

namespace LanguageDetection {
// With detect: "en" -> "zh" when more than 61.8 % of the text's UTF-16 units
// are ASCII letters or apostrophes, else "zh" -> "en". Without: no change.
KO_API void GetLanguage(const std::u16string& text, std::string& from, std::string& to, bool detect);
}  // namespace LanguageDetection

namespace CKoTranslate {
KO_API std::u16string Translate(const std::u16string& text, const std::string& from, const std::string& to);
// Languages from GetLanguage when detect is true, else empty.
KO_API std::u16string Translate_2(const std::u16string& text, bool detect);
}  // namespace CKoTranslate

KO_API std::u16string TranslateViaGateway(const std::string& utf8Text, const std::string& from,
                                          const std::string& to);
KO_API std::u16string TranslateViaBaidu(const std::string& utf8Text, const std::string& from, const std::string& to);
// The translation API's request URL for a text (its sign included).
KO_API std::string BaiduTranslateUrl(const std::string& utf8Text, const std::string& from, const std::string& to);

// MD5 (RFC 1321) as 32 lower-case hex digits.
KO_API std::string Md5Hex(const std::string& bytes);
