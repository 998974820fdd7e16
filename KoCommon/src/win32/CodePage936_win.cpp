/*
 * Converts between UTF-16 and code page 936, or the system's ANSI code page, using the Windows
 * calls in two passes. The first call, given no buffer, returns the needed size; the second fills
 * a string of exactly that size.
 */
#include "CodePage936.h"

#include <windows.h>

#include "KoCommon/Win32Wide.h"

namespace KoChar {
namespace CodePage936 {
namespace {

constexpr UINT kCodePage936 = 936;

std::u16string ToUtf16From(UINT codePage, const std::string& text) {
  // Empty input returns at once, because a zero length makes the sizing call fail.
  if (text.empty()) return {};
  const int bytes = static_cast<int>(text.size());
  const int size = MultiByteToWideChar(codePage, 0, text.data(), bytes, nullptr, 0);
  std::u16string out(size, u'\0');
  MultiByteToWideChar(codePage, 0, text.data(), bytes, AsWide(&out[0]), size);
  return out;
}

}  // namespace

// The code page's default character, "?" for 936, stands for what has no form.
std::string FromUtf16(const std::u16string& text) {
  if (text.empty()) return {};
  const int units = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(kCodePage936, 0, AsWide(text.data()), units, nullptr, 0, nullptr, nullptr);
  std::string out(size, '\0');
  WideCharToMultiByte(kCodePage936, 0, AsWide(text.data()), units, &out[0], size, nullptr, nullptr);
  return out;
}

std::u16string ToUtf16(const std::string& text) { return ToUtf16From(kCodePage936, text); }

// GetACP gives the running system's code page, so unlike ToUtf16 this follows the local settings.
std::u16string AnsiToUtf16(const std::string& text) { return ToUtf16From(GetACP(), text); }

}  // namespace CodePage936
}  // namespace KoChar
