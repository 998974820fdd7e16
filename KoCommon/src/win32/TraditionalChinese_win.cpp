#include <windows.h>

#include "ChineseTables.h"
#include "KoCommon/KoChar.h"
#include "KoCommon/Win32Wide.h"

namespace KoChar {
namespace {

constexpr LCID kChinesePrc = 2052;

// The system's own mapping; false when the call fails. It replaces unit for
// unit, so the text's length is room enough.
bool MapThroughLocale(const std::u16string& text, std::u16string& out) {
  std::u16string buffer(text.size() + 1, u'\0');
  const int written = LCMapStringW(kChinesePrc, LCMAP_TRADITIONAL_CHINESE, AsWide(text), static_cast<int>(text.size()),
                                   AsWide(&buffer[0]), static_cast<int>(buffer.size()));
  if (written <= 0) return false;
  buffer.resize(written);
  out = buffer.substr(0, buffer.find(u'\0'));
  return true;
}

// Some systems (Wine among them) accept the flag and hand the text back
// unchanged: the mapping is trusted only when it turns 汉 into 漢.
bool LocaleMapsToTraditional() {
  std::u16string mapped;
  return MapThroughLocale(u"\u6C49", mapped) && mapped == u"\u6F22";
}

}  // namespace

std::u16string Gb2312_Jian_2_Fan(const char16_t* text) {
  if (text == nullptr || *text == u'\0') return {};
  static const bool localeMaps = LocaleMapsToTraditional();  // checked once, thread-safe
  std::u16string mapped;
  if (localeMaps && MapThroughLocale(text, mapped)) return mapped;
  return ChineseTables::ToTraditional(text);
}

}  // namespace KoChar
