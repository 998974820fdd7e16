#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KoCommon/KoChar.h"

namespace {

std::string Encode(const std::string& bytes) {
  return KoChar::Base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

// Decodes from a buffer of exactly inputLength characters (not terminated
// unless the text holds a NUL) into a buffer of exactly the documented bound,
// so that the address sanitizer sees any access past either one.
std::string Decode(const std::string& text, int inputLength) {
  const std::vector<char> input(text.begin(), text.begin() + inputLength);
  std::vector<unsigned char> out(3 * (inputLength / 4));
  int outLength = -1;
  KoChar::Base64_decode(out.data(), outLength, input.data(), inputLength);
  EXPECT_GE(outLength, 0);
  EXPECT_LE(outLength, static_cast<int>(out.size()));
  return std::string(out.begin(), out.begin() + std::max(0, std::min<int>(outLength, out.size())));
}

std::string Decode(const std::string& text) { return Decode(text, static_cast<int>(text.size())); }

struct Base64Case {
  std::string bytes;
  std::string text;
};

const Base64Case kCases[] = {
    {"", ""},
    {"a", "YQ=="},
    {"ab", "YWI="},
    {"abc", "YWJj"},
    {"abcd", "YWJjZA=="},
    {std::string("\0\0\0", 3), "AAAA"},
    {"\xFB\xFF\xBF", "+/+/"},
    {"\xFF\xFF", "//8="},
    {"Many hands make light work.", "TWFueSBoYW5kcyBtYWtlIGxpZ2h0IHdvcmsu"},
};

TEST(Base64Test, EncodesStandardAlphabetWithPadding) {
  for (const auto& c : kCases) EXPECT_EQ(Encode(c.bytes), c.text) << c.text;
}

TEST(Base64Test, DecodesWhatItEncodes) {
  for (const auto& c : kCases) EXPECT_EQ(Decode(c.text), c.bytes) << c.text;
}

TEST(Base64Test, RoundTripsEveryByteValueAtEveryTailLength) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += static_cast<char>(i * 7 % 256);
  for (size_t length = 0; length <= bytes.size(); ++length) {
    const std::string part = bytes.substr(0, length);
    const std::string text = Encode(part);
    ASSERT_EQ(text.size(), (length + 2) / 3 * 4);
    ASSERT_EQ(Decode(text), part) << length;
  }
}

TEST(Base64Test, EncodesNothingForNoBytes) {
  const unsigned char bytes[] = {1, 2, 3};
  EXPECT_EQ(KoChar::Base64_encode(nullptr, 3), "");
  EXPECT_EQ(KoChar::Base64_encode(bytes, 0), "");
  EXPECT_EQ(KoChar::Base64_encode(bytes, -1), "");
}

TEST(Base64Test, DecodingEndsAtTheFirstPaddedGroup) {
  EXPECT_EQ(Decode("YQ==YWJj"), "a");
  EXPECT_EQ(Decode("YWI=YWJj"), "ab");
}

// Text that breaks the contract must still stay inside both buffers.
TEST(Base64Test, MalformedTextStaysInsideBothBuffers) {
  struct Case {
    std::string text;
    int inputLength;
    std::string bytes;
  };
  const Case cases[] = {
      {"YWJjZA", 6, "abc"},                        // cut group is ignored
      {"YWJjYWJj", 8, "abcabc"},                   // no terminating NUL
      {std::string("YWJj\0YWJj", 9), 9, "abc"},     // NUL before inputLength
      {"YWJjYWJj", 5, "abc"},                      // inputLength shorter than the text
      {"YWI", 3, ""},
      {"YWJj", 0, ""},
      {"=", 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.text, c.inputLength), c.bytes) << c.text;

  // Garbage of every byte value: only the bound matters.
  std::string garbage;
  for (int i = 1; i < 256; ++i) garbage += static_cast<char>(i);
  for (int length = 0; length <= static_cast<int>(garbage.size()); ++length) Decode(garbage, length);
}

TEST(Base64Test, DecodeIgnoresNegativeLengthAndNullBuffers) {
  unsigned char out[8];
  int outLength = -1;
  KoChar::Base64_decode(out, outLength, "YWJj", -4);
  EXPECT_EQ(outLength, 0);
  outLength = -1;
  KoChar::Base64_decode(out, outLength, nullptr, 4);
  EXPECT_EQ(outLength, 0);
  outLength = -1;
  KoChar::Base64_decode(nullptr, outLength, "YWJj", 4);
  EXPECT_EQ(outLength, 0);
}

}  // namespace
