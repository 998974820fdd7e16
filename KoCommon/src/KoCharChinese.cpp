#include "ChineseTables.h"
#include "KoCommon/KoChar.h"

namespace KoChar {
namespace {

constexpr unsigned char kFirstGb2312Byte = 0xA1;

bool IsGb2312Byte(unsigned char byte) { return byte >= kFirstGb2312Byte; }

// The zone/position code of a two-byte GB2312 character.
int ZonePositionCode(unsigned char lead, unsigned char trail) { return (lead - 160) * 100 + (trail - 160); }

void AppendSyllable(std::string& out, int code) {
  const char* syllable = ChineseTables::Syllable(code);
  if (syllable == nullptr) {
    out += '_';
    return;
  }
  for (; *syllable != '\0'; ++syllable) out += static_cast<char>(*syllable - 'A' + 'a');
}

}  // namespace

std::string PinyinTransform(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = text[i++];
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      continue;
    }
    // A pair always takes the next byte; past the end it reads as zero.
    const unsigned char trail = i < text.size() ? text[i++] : 0;
    if (IsGb2312Byte(lead) && IsGb2312Byte(trail)) AppendSyllable(out, ZonePositionCode(lead, trail));
  }
  return out;
}

std::u16string FilterWord_2_Xing(const std::u16string& word) {
  std::u16string mask;
  mask.reserve(word.size() * 2);
  for (const char16_t unit : word) mask += unit >= 1 && unit <= 0xFF ? u"*" : u"**";
  return mask;
}

}  // namespace KoChar
