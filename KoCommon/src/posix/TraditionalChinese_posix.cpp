#include "ChineseTables.h"
#include "KoCommon/KoChar.h"

namespace KoChar {

// No platform mapping here: the simplified-to-traditional table does it all.
std::u16string Gb2312_Jian_2_Fan(const char16_t* text) {
  if (text == nullptr) return {};
  return ChineseTables::ToTraditional(text);
}

}  // namespace KoChar
