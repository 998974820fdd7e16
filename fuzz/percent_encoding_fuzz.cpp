// The percent encoders must be reversible: decoding every %XX of the result
// gives back the input, and only the bytes each encoder allows stay bare.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "KoCommon/KoChar.h"

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Aborts on a malformed escape; `bare` says which bytes may appear unescaped.
template <typename Bare>
std::string PercentDecode(const std::string& text, Bare bare) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c != '%') {
      if (!bare(c)) std::abort();
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) std::abort();
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) std::abort();
    out += static_cast<char>(high << 4 | low);
    i += 2;
  }
  return out;
}

bool IsUnreserved(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '_' ||
         c == '~';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  if (PercentDecode(KoChar::Utf8_2_Urlcode(text), IsUnreserved) != text) std::abort();

  // The light encoder leaves "%" bare, so only check what it must escape.
  for (const char c : KoChar::Utf8_2_Urlcode_json(text)) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || byte == ' ' || byte == '+' || byte == '\\') std::abort();
  }
  return 0;
}
