// The reply unescapers on arbitrary bytes (cut escapes, high bytes, NULs):
// no access outside the text, and escapes only ever shorten it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "KoCommon/KoChar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  if (KoChar::BaiduUrlUnicode_2_TCHAR(text).size() > size) std::abort();

  const std::string resolved = KoChar::EscapeCharProcess(text);
  if (resolved.size() > size || resolved.find('\0') != std::string::npos) std::abort();
  return 0;
}
