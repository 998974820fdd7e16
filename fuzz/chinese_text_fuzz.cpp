// The Chinese text tables on arbitrary input: code page 936 bytes for the
// pinyin (cut pairs, GBK extensions, bytes 0x80 and 0xFF), the same bytes as
// UTF-16 units for the traditional mapping and the mask. Nothing reads past
// the text, and the results keep their shapes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KoCommon/KoChar.h"

namespace {

// Toneless pinyin is at most six letters for the two bytes of a character.
void CheckPinyin(const std::string& bytes) {
  const std::string pinyin = KoChar::PinyinTransform(bytes);
  if (pinyin.size() > 3 * bytes.size()) std::abort();
  for (const char c : pinyin) {
    if (static_cast<unsigned char>(c) >= 0x80) std::abort();
  }
}

void CheckWideText(const std::u16string& units) {
  const std::u16string text = units.substr(0, units.find(u'\0'));
  if (KoChar::Gb2312_Jian_2_Fan(text.c_str()).size() != text.size()) std::abort();

  const std::u16string mask = KoChar::FilterWord_2_Xing(units);
  if (mask.size() < units.size() || mask.size() > 2 * units.size()) std::abort();
  if (mask.find_first_not_of(u'*') != std::u16string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckPinyin(bytes);

  std::u16string units(size / sizeof(char16_t), u'\0');
  std::memcpy(&units[0], data, units.size() * sizeof(char16_t));
  CheckWideText(units);
  return 0;
}
