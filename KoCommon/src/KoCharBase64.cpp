#include <array>
#include <cstring>

// x86 builds (both flavours) carry an AVX2 encoder chosen at run time.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define KO_BASE64_AVX2 1
#include <immintrin.h>
#endif

#include "KoCommon/KoChar.h"

namespace KoChar {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char kNotInAlphabet = 255;

#ifdef KO_BASE64_AVX2
// Encodes 24 bytes into 32 characters per step while 28 bytes can be read:
// each 128-bit lane spreads four 3-byte groups over four 32-bit words, moves
// the 6-bit values into bytes with two multiplies and maps them to ASCII by
// adding the offset of their range. Returns the bytes encoded.
__attribute__((target("avx2"))) size_t EncodeBlocksAvx2(const unsigned char* data, size_t length, char* out) {
  const __m256i spread = _mm256_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10,  //
                                          1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
  // Offsets to ASCII by range: 26-51 (index 0), 52-61 (1-10), 62, 63, 0-25 (13).
  const __m256i offsets = _mm256_setr_epi8(71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 65, 0, 0,  //
                                           71, -4, -4, -4, -4, -4, -4, -4, -4, -4, -4, -19, -16, 65, 0, 0);
  size_t done = 0;
  for (; done + 28 <= length; done += 24, out += 32) {
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + done));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + done + 12));
    const __m256i words = _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1), spread);
    const __m256i firstAndThird = _mm256_mulhi_epu16(_mm256_and_si256(words, _mm256_set1_epi32(0x0FC0FC00)),
                                                     _mm256_set1_epi32(0x04000040));
    const __m256i secondAndFourth = _mm256_mullo_epi16(_mm256_and_si256(words, _mm256_set1_epi32(0x003F03F0)),
                                                       _mm256_set1_epi32(0x01000010));
    const __m256i values = _mm256_or_si256(firstAndThird, secondAndFourth);
    const __m256i below26 = _mm256_cmpgt_epi8(_mm256_set1_epi8(26), values);
    const __m256i range = _mm256_or_si256(_mm256_subs_epu8(values, _mm256_set1_epi8(51)),
                                          _mm256_and_si256(below26, _mm256_set1_epi8(13)));
    const __m256i ascii = _mm256_add_epi8(values, _mm256_shuffle_epi8(offsets, range));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), ascii);
  }
  return done;
}

// Large images are the common input; most processors since 2013 can do the
// bulk of the work 32 characters at a time.
size_t EncodeBlocks(const unsigned char* data, size_t length, char* out) {
  __builtin_cpu_init();
  static const bool hasAvx2 = __builtin_cpu_supports("avx2");
  return hasAvx2 ? EncodeBlocksAvx2(data, length, out) : 0;
}
#else
size_t EncodeBlocks(const unsigned char*, size_t, char*) { return 0; }
#endif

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
  size_t i = EncodeBlocks(data, count, dst);
  dst += i / 3 * 4;
  for (; i + 3 <= count; i += 3, dst += 4) {
    const unsigned group = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
    dst[0] = kAlphabet[group >> 18];
    dst[1] = kAlphabet[group >> 12 & 0x3F];
    dst[2] = kAlphabet[group >> 6 & 0x3F];
    dst[3] = kAlphabet[group & 0x3F];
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
