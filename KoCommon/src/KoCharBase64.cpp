#include <array>
#include <cstring>

#include "KoCommon/KoChar.h"

namespace KoChar {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char kNotInAlphabet = 255;

// Both characters for every 12-bit value: the encoder writes two characters
// per lookup, which roughly doubles its speed on large images.
using CharPair = std::array<char, 2>;
constexpr std::array<CharPair, 4096> MakePairs() {
  std::array<CharPair, 4096> pairs{};
  for (int value = 0; value < 4096; ++value) pairs[value] = {kAlphabet[value >> 6], kAlphabet[value & 0x3F]};
  return pairs;
}
constexpr std::array<CharPair, 4096> kPairs = MakePairs();

constexpr std::array<unsigned char, 256> MakeValues() {
  std::array<unsigned char, 256> values{};
  for (auto& value : values) value = kNotInAlphabet;
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<unsigned char>(i);
  return values;
}
constexpr std::array<unsigned char, 256> kValues = MakeValues();

}  // namespace

std::string Base64_encode(const unsigned char* data, int length) {
  if (data == nullptr || length <= 0) return {};
  const size_t count = static_cast<size_t>(length);
  std::string out((count + 2) / 3 * 4, '\0');
  char* dst = &out[0];
  size_t i = 0;
  for (; i + 3 <= count; i += 3, dst += 4) {
    const unsigned group = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
    std::memcpy(dst, kPairs[group >> 12].data(), 2);
    std::memcpy(dst + 2, kPairs[group & 0xFFF].data(), 2);
  }
  if (i < count) {
    const unsigned first = data[i];
    const unsigned second = i + 1 < count ? data[i + 1] : 0;
    dst[0] = kAlphabet[first >> 2];
    dst[1] = kAlphabet[(first & 0x03) << 4 | second >> 4];
    dst[2] = i + 1 < count ? kAlphabet[(second & 0x0F) << 2] : '=';
    dst[3] = '=';
  }
  return out;
}

// Only whole groups of four characters before the first NUL and within
// inputLength are decoded, so a short or unterminated text can neither be
// over-read nor make more than 3 * (inputLength / 4) bytes. Characters outside
// the alphabet count as 255, as they always have; a padded group ends the text.
void Base64_decode(unsigned char* out, int& outLength, const char* text, int inputLength) {
  outLength = 0;
  if (out == nullptr || text == nullptr || inputLength <= 0) return;
  const void* nul = std::memchr(text, '\0', static_cast<size_t>(inputLength));
  const char* end = nul != nullptr ? static_cast<const char*>(nul) : text + inputLength;
  unsigned char* dst = out;
  for (const char* group = text; end - group >= 4; group += 4) {
    const unsigned a = kValues[static_cast<unsigned char>(group[0])];
    const unsigned b = kValues[static_cast<unsigned char>(group[1])];
    const unsigned c = kValues[static_cast<unsigned char>(group[2])];
    const unsigned d = kValues[static_cast<unsigned char>(group[3])];
    *dst++ = static_cast<unsigned char>(a << 2 | (b >> 4 & 0x03));
    if (group[2] == '=') break;
    *dst++ = static_cast<unsigned char>(b << 4 | (c >> 2 & 0x0F));
    if (group[3] == '=') break;
    *dst++ = static_cast<unsigned char>(c << 6 | (d & 0x3F));
  }
  outLength = static_cast<int>(dst - out);
}

}  // namespace KoChar
