#pragma once
// Text conversions between UTF-16 (the UI), UTF-8 (the services) and
// code page 936 (older interfaces and file names), plus URL encodings,
// Base64, the escape resolvers for service replies and the Chinese text
// tables (pinyin, traditional characters, masking).

#include <string>

#include "KoCommon/KoExport.h"

namespace KoChar {

KO_API std::string Base64_encode(const unsigned char* data, int length);
// Decodes NUL-terminated Base64 text into out and stores the byte count.
// Reads at most inputLength characters and writes at most
// 3 * (inputLength / 4) bytes, so malformed text cannot overrun either buffer:
// only whole groups of four characters before the NUL are decoded.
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

// Resolves the backslash escapes of a service reply. A backslash-u escape cut
// short by the end of the text uses the hexadecimal digits that are there.
KO_API std::u16string BaiduUrlUnicode_2_TCHAR(const std::string& text);
KO_API void KoReplaceString(std::string& text, const std::string& from, const std::string& to);
KO_API std::string EscapeCharProcess(const std::string& text);
KO_API bool IsUtf_8(const unsigned char* data, long length);

// Toneless lower-case pinyin of the GB2312 characters of code page 936 text,
// with no separator; bytes below 0x80 are kept as they are. A byte from 0x80
// up always takes the next one with it: a GB2312 code without a syllable
// (symbols, full-width forms) gives "_"; any other pair (GBK extensions, a
// pair cut by the end) gives nothing.
KO_API std::string PinyinTransform(const std::string& text);
// The text with simplified characters replaced by traditional ones, unit for
// unit. A null pointer gives an empty string.
KO_API std::u16string Gb2312_Jian_2_Fan(const char16_t* text);
// One "*" per UTF-16 unit 1 to 255 and "**" per other unit: a mask of about
// the word's display width.
KO_API std::u16string FilterWord_2_Xing(const std::u16string& word);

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
