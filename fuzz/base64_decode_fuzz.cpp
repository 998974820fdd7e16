// Base64_decode on arbitrary text must stay inside an input buffer of exactly
// inputLength characters and an output buffer of 3 * (inputLength / 4) bytes;
// and whatever bytes come in must come back through encode and decode.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "KoCommon/KoChar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  const int length = static_cast<int>(size);

  const std::vector<char> text(data, data + size);
  std::vector<unsigned char> out(3 * (size / 4));
  int outLength = -1;
  KoChar::Base64_decode(out.data(), outLength, text.data(), length);
  if (outLength < 0 || outLength > static_cast<int>(out.size())) std::abort();

  const std::string encoded = KoChar::Base64_encode(data, length);
  if (encoded.size() != (size + 2) / 3 * 4) std::abort();
  std::vector<unsigned char> decoded(3 * (encoded.size() / 4));
  KoChar::Base64_decode(decoded.data(), outLength, encoded.data(), static_cast<int>(encoded.size()));
  if (outLength != length || (size > 0 && std::memcmp(decoded.data(), data, size) != 0)) std::abort();
  return 0;
}
