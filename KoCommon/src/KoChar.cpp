#include "KoCommon/KoChar.h"

#include "CodePage936.h"

namespace KoChar {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Encodes one code point; a surrogate unit passed alone gets its own
// three-byte form, as the per-unit encoder needs.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

void AppendUtf16(std::u16string& out, char32_t code) {
  if (code < 0x10000) {
    out += static_cast<char16_t>(code);
  } else {
    out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
  }
}

// Well-formed UTF-8 to UTF-16; each maximal ill-formed part becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = text[i++];
    if (lead < 0x80) {
      out += lead;
      continue;
    }
    int follow = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the next byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      follow = 1;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
      code = lead & 0x0F;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      follow = 3;
      code = lead & 0x07;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
      out += kReplacement;
      continue;
    }
    for (; follow > 0 && i < text.size(); --follow, ++i) {
      const unsigned char next = text[i];
      if (next < low || next > high) break;
      code = code << 6 | (next & 0x3F);
      low = 0x80;
      high = 0xBF;
    }
    AppendUtf16(out, follow == 0 ? code : kReplacement);
  }
  return out;
}

template <typename Char>
std::basic_string<Char> UpToNul(const std::basic_string<Char>& text) {
  return text.substr(0, text.find(Char()));
}

// The multibyte conversions took NUL-terminated text and gave the
// converter's buffer up to its first NUL.
std::string ToCodePage936(const std::u16string& text) { return CodePage936::FromUtf16(UpToNul(text)); }

}  // namespace

bool JudgeNoIllegalCharacter(const std::u16string& text) {
  static const std::u16string kForbidden =
      u",|.~`!@#$%^&*()-+_=?;:'<>\\{}\t\""
      u"\u3002\uFF0C\uFF01\u2026\uFF1A\u201C\u2018\u300A\u300B\uFF1F\uFF08\uFF09\u2014\uFF1B\u3001\u00B7\uFFE5";
  return text.find_first_of(kForbidden) == std::u16string::npos;
}

std::string KoCString2string(const std::u16string& text) { return ToCodePage936(text); }

std::string KoCString2string_gb2312(const std::u16string& text) { return ToCodePage936(text); }

std::string Kowstring2string(const std::u16string& text) { return ToCodePage936(text); }

std::u16string Kostring2wstring(const std::string& text) { return CodePage936::AnsiToUtf16(text); }

std::string KoUnicodeTCHAR_2_Utf8(const char16_t* text) {
  std::string out;
  if (text == nullptr) return out;
  for (; *text != u'\0'; ++text) AppendUtf8(out, *text);
  return out;
}

std::string CStringToUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (IsHighSurrogate(code) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
      code = kReplacement;
    }
    AppendUtf8(out, code);
  }
  return out;
}

std::string KoUnicodeChar_2_Utf8(const std::string& text) {
  return KoUnicodeTCHAR_2_Utf8(KoUnicodeChar_2_CString(text).c_str());
}

// Code page 936 never needs more bytes than UTF-8 for a character, and an
// unrepresentable one becomes a single "?", so the result is never longer
// than the input.
std::string KoUtf8_2_UnicodeChar(const std::string& text) { return ToCodePage936(Utf8ToUtf16(text)); }

std::u16string KoUtf8_2_CString(const std::string& text) { return Utf8ToUtf16(text); }

std::u16string KoUnicodeChar_2_CString(const std::string& text) { return CodePage936::ToUtf16(UpToNul(text)); }

// A sequence cut by the end of the buffer is accepted: callers test samples.
bool IsUtf_8(const unsigned char* data, long length) {
  long i = 0;
  while (i < length) {
    const unsigned char lead = data[i++];
    int follow = 0;
    if (lead >= 0xC0 && lead <= 0xDF) {
      follow = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      follow = 2;
    } else if (lead >= 0x80) {
      return false;
    }
    for (; follow > 0; --follow, ++i) {
      if (i == length) return true;
      if ((data[i] & 0xC0) != 0x80) return false;
    }
  }
  return true;
}

}  // namespace KoChar
