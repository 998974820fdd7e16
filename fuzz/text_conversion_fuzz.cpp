// UTF-8, UTF-16 and code page 936 conversions on arbitrary bytes: decoded
// UTF-16 is always well formed, well-formed UTF-8 survives a round trip, and
// the code page 936 converter neither overruns nor grows the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "KoCommon/KoChar.h"

namespace {

bool HasLoneSurrogate(const std::u16string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xDC00 && unit <= 0xDFFF) return true;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return true;
      ++i;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);

  const std::u16string wide = KoChar::KoUtf8_2_CString(bytes);
  if (HasLoneSurrogate(wide)) std::abort();
  const std::string utf8 = KoChar::CStringToUtf8(wide);
  if (KoChar::KoUtf8_2_CString(utf8) != wide) std::abort();
  if (wide.find(u'\uFFFD') == std::u16string::npos && utf8 != bytes) std::abort();

  if (KoChar::KoUtf8_2_UnicodeChar(bytes).size() > size) std::abort();
  const std::u16string fromCp936 = KoChar::KoUnicodeChar_2_CString(bytes);
  if (fromCp936.size() > size) std::abort();
  KoChar::KoCString2string_gb2312(fromCp936);
  KoChar::IsUtf_8(data, static_cast<long>(size));
  return 0;
}
