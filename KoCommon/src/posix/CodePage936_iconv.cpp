#include "CodePage936.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace KoChar {
namespace CodePage936 {
namespace {

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr char kUtf16[] = "UTF-16BE";
#else
constexpr char kUtf16[] = "UTF-16LE";
#endif
constexpr char kCodePage936[] = "CP936";

// Runs iconv over the whole input. Where the input has no form in the target
// (or is malformed or cut), appends `replacement` and skips `step` bytes,
// so one bad character never loses the rest of the text.
std::string Convert(const char* to, const char* from, const char* input, size_t inputBytes, size_t step,
                    const std::string& replacement) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string out;
  out.reserve(inputBytes * 2);
  char* in = const_cast<char*>(input);
  size_t inLeft = inputBytes;
  char buffer[4096];
  while (inLeft > 0) {
    char* dst = buffer;
    size_t room = sizeof buffer;
    const size_t result = iconv(cd, &in, &inLeft, &dst, &room);
    out.append(buffer, dst - buffer);
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      out += replacement;
      const size_t skip = std::min(step, inLeft);
      in += skip;
      inLeft -= skip;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string FromUtf16(const std::u16string& text) {
  return Convert(kCodePage936, kUtf16, reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t),
                 sizeof(char16_t), "?");
}

std::u16string ToUtf16(const std::string& text) {
  const char16_t replacement = u'\uFFFD';
  const std::string bytes = Convert(kUtf16, kCodePage936, text.data(), text.size(), 1,
                                    std::string(reinterpret_cast<const char*>(&replacement), sizeof replacement));
  std::u16string out(bytes.size() / sizeof(char16_t), u'\0');
  std::memcpy(&out[0], bytes.data(), out.size() * sizeof(char16_t));
  return out;
}

// Linux has no system ANSI code page: 936 stands in for it.
std::u16string AnsiToUtf16(const std::string& text) { return ToUtf16(text); }

}  // namespace CodePage936
}  // namespace KoChar
