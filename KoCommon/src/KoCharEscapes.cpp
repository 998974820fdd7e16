/*
 * Converts text between raw bytes and escaped forms: percent-encoding with different rules for
 * which bytes get escaped, decoding of backslash escapes into UTF-16 units or bytes, and substring
 * replacement in place. The percent-encoders share one loop that asks a predicate about each byte
 * and writes uppercase hex escapes. The code page and UTF-16 entry points convert to UTF-8 through
 * KoChar conversions first and then reuse the UTF-8 encoder. No function keeps state between
 * calls.
 */
#include <algorithm>

#include "KoCommon/KoChar.h"

namespace KoChar {
namespace {

// Each byte becomes three characters, high nibble first, e.g. 0xE6 gives "%E6".
void AppendPercentEscape(std::string& out, unsigned char byte) {
  static const char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

template <typename MustEscape>
std::string PercentEncode(const std::string& text, MustEscape mustEscape) {
  std::string out;
  // Three bytes per input byte covers the case where every byte is escaped.
  out.reserve(text.size() * 3);
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (mustEscape(byte)) {
      AppendPercentEscape(out, byte);
    } else {
      out += c;
    }
  }
  return out;
}

// Only ASCII letters, digits, '-', '_' and '~' pass through; '.' is not in the set, so "a.b"
// encodes as "a%2Eb" and a space as "%20".
bool IsUnreserved(unsigned char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         byte == '-' || byte == '_' || byte == '~';
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // -1 marks a byte that is not hex and stops the digit loop in ParseEscapedUnit.
  return -1;
}

// The unit of a backslash-u escape: the leading hexadecimal digits of the
// (up to) four bytes after the "u". False when there is no digit at all.
bool ParseEscapedUnit(const std::string& digits, char16_t& unit) {
  unsigned value = 0;
  size_t count = 0;
  for (; count < digits.size() && HexDigitValue(digits[count]) >= 0; ++count) {
    // Each digit shifts the value by four bits, and at most four digits fit in 16 bits: "4e2d"
    // gives 0x4E2D, while "4g2d" stops at "4" and gives 0x4.
    value = value << 4 | HexDigitValue(digits[count]);
  }
  unit = static_cast<char16_t>(value);
  return count > 0;
}

}  // namespace

std::string Utf8_2_Urlcode(std::string text) {
  return PercentEncode(text, [](unsigned char byte) { return !IsUnreserved(byte); });
}

std::string Utf8_2_Urlcode_json(std::string text) {
  // Only non-ASCII bytes, space, '+' and backslash are escaped; quotes and other ASCII pass
  // through, so "a b+c" becomes "a%20b%2Bc".
  return PercentEncode(text, [](unsigned char byte) { return byte >= 0x80 || byte == ' ' || byte == '+' || byte == '\\'; });
}

std::string UnicodeChar_2_Urlcode(const std::string& text) { return Utf8_2_Urlcode(KoUnicodeChar_2_Utf8(text)); }

std::string UnicodeTCHAR_2_Urlcode(const char16_t* text) { return Utf8_2_Urlcode(KoUnicodeTCHAR_2_Utf8(text)); }

// Non-ASCII bytes are percent-escaped and a backslash is doubled; everything else is copied, so
// byte 0xC3 followed by a backslash gives "%C3" and two backslashes.
std::string UnicodeChar_2_16_JuHuaSuan(const std::string& text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      AppendPercentEscape(out, byte);
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

// A backslash-u escape cut short by the end of the text uses the bytes that
// are there; bytes 0x80-0xFF widen to U+0080-U+00FF. Neither reads past the text.
std::u16string BaiduUrlUnicode_2_TCHAR(const std::string& text) {
  std::u16string out;
  out.reserve(text.size());
  // Set by a backslash and cleared by the byte after it; a backslash is never copied out, so two
  // backslashes in a row leave the escape pending for the third byte.
  bool escapePending = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\') {
      escapePending = true;
      continue;
    }
    if (escapePending && (c == 'u' || c == 'U')) {
      const std::string digits = text.substr(i + 1, 4);
      char16_t unit = 0;
      if (ParseEscapedUnit(digits, unit)) out += unit;
      i += digits.size();
      escapePending = false;
      continue;
    }
    // Only n and r are translated; any other escaped byte is kept as itself, so "\t" gives 't'.
    if (escapePending && c == 'n') c = '\n';
    if (escapePending && c == 'r') c = '\r';
    escapePending = false;
    out += static_cast<char16_t>(static_cast<unsigned char>(c));
  }
  return out;
}

void KoReplaceString(std::string& text, const std::string& from, const std::string& to) {
  // An empty pattern would match everywhere, so the text is left unchanged.
  if (from.empty()) return;
  // A match counts only if it ends at or before the first NUL; the bytes from there on are copied
  // unchanged.
  const size_t end = std::min(text.find('\0'), text.size());
  std::string out;
  size_t start = 0;
  // Matches are taken left to right without overlap, since the next search starts after the last
  // one: replacing "aa" with "b" in "aaa" gives "ba".
  for (size_t match = text.find(from); match != std::string::npos && match + from.size() <= end;
       match = text.find(from, start)) {
    out.append(text, start, match - start);
    out += to;
    start = match + from.size();
  }
  // start stays 0 only when nothing matched, so the text is kept as it was instead of being
  // rebuilt.
  if (start == 0) return;
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

// The result ends at its first NUL, as callers have always received it.
std::string EscapeCharProcess(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\') {
      // A backslash at the very end is dropped, as nothing follows it.
      if (++i == text.size()) break;
      // The escaped byte is taken literally except n and r: a backslash before a backslash yields
      // one backslash, and before n a line feed.
      c = text[i] == 'n' ? '\n' : text[i] == 'r' ? '\r' : text[i];
    }
    if (c == '\0') break;
    out += c;
  }
  return out;
}

}  // namespace KoChar
