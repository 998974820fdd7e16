#pragma once
// Text conversions between UTF-16 (the UI), UTF-8 (the services) and
// code page 936 (older interfaces and file names), plus URL encodings,
// Base64 and the escape resolvers for service replies.

#include <string>

#include "KoCommon/KoExport.h"

namespace KoChar {

KO_API std::string Base64_encode(const unsigned char* data, int length);
// Decodes NUL-terminated Base64 text into out and stores the byte count.
// Reads at most inputLength characters and writes at most
// 3 * (inputLength / 4) bytes, so malformed text cannot overrun either buffer.
KO_API void Base64_decode(unsigned char* out, int& outLength, const char* text, int inputLength);

KO_API bool JudgeNoIllegalCharacter(const std::u16string& text);

KO_API std::string KoCString2string(const std::u16string& text);
KO_API std::string KoCString2string_gb2312(const std::u16string& text);
KO_API std::string Kowstring2string(const std::u16string& text);
KO_API std::u16string Kostring2wstring(const std::string& text);

KO_API std::string KoUnicodeTCHAR_2_Utf8(const char16_t* text);
KO_API std::string CStringToUtf8(const std::u16string& text);
KO_API std::string KoUnicodeChar_2_Utf8(const std::string& text);
KO_API std::string KoUtf8_2_UnicodeChar(const std::string& text);
KO_API std::u16string KoUtf8_2_CString(const std::string& text);
KO_API std::u16string KoUnicodeChar_2_CString(const std::string& text);

KO_API std::string Utf8_2_Urlcode(std::string text);
KO_API std::string Utf8_2_Urlcode_json(std::string text);
KO_API std::string UnicodeChar_2_Urlcode(const std::string& text);
KO_API std::string UnicodeTCHAR_2_Urlcode(const char16_t* text);
KO_API std::string UnicodeChar_2_16_JuHuaSuan(const std::string& text);

KO_API std::u16string BaiduUrlUnicode_2_TCHAR(const std::string& text);
KO_API void KoReplaceString(std::string& text, const std::string& from, const std::string& to);
KO_API std::string EscapeCharProcess(const std::string& text);
KO_API bool IsUtf_8(const unsigned char* data, long length);

}  // namespace KoChar

#ifdef _WIN32
struct HWND__;
namespace KoChar {
// Replaces the clipboard's contents with the text as Unicode text (empty
// text just empties it). False when the clipboard cannot be opened or does
// not take the text.
KO_API bool KoCopyToClipboard(HWND__* owner, const std::u16string& text);
}  // namespace KoChar
#endif
