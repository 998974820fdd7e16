#pragma once
// The platform's converter between UTF-16 and the multibyte code pages:
// WideCharToMultiByte / MultiByteToWideChar on Windows, iconv elsewhere.

#include <string>

namespace KoChar {
namespace CodePage936 {

// UTF-16 to code page 936 (GBK). A unit without a form in 936 (also each
// half of a surrogate pair, and a lone surrogate) becomes "?".
std::string FromUtf16(const std::u16string& text);

// Code page 936 to UTF-16. Bytes that form no 936 character are replaced,
// never dropped silently, and the text after them is kept.
std::u16string ToUtf16(const std::string& text);

// The system's default ANSI code page to UTF-16; 936 where the platform has
// no such setting.
std::u16string AnsiToUtf16(const std::string& text);

}  // namespace CodePage936
}  // namespace KoChar
