/*
 * Checks KoChar's UTF-16 to UTF-8 encoders and UTF-8 decoder, its UTF-8 validity test, the
 * forbidden-character test, three percent encoders, two reply unescapers and in-place string
 * replacement. Most tests run a table of cases and stream the input or case name into the failure
 * message. The UTF-16 table serves both the encoder test, which compares the per-unit and
 * pair-joining outputs, and the decoder test, which reuses only the rows that contain no U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>

#include "KoCommon/KoChar.h"

namespace {

struct Utf16Case {
  const char* name;
  std::u16string wide;
  std::string perUnit;  // KoUnicodeTCHAR_2_Utf8: every unit on its own
  std::string paired;   // CStringToUtf8: surrogate pairs joined
};

// Per unit, each surrogate becomes its own three-byte sequence; paired, a valid pair becomes one
// four-byte sequence and every unpaired or reversed surrogate becomes the three bytes of U+FFFD.
const Utf16Case kUtf16Cases[] = {
    {"empty", u"", "", ""},
    {"ascii", u"A z", "A z", "A z"},
    {"two bytes", u"\u00E9\u07FF", "\xC3\xA9\xDF\xBF", "\xC3\xA9\xDF\xBF"},
    {"three bytes", u"\u0800\u4E2D\uFFFF", "\xE0\xA0\x80\xE4\xB8\xAD\xEF\xBF\xBF", "\xE0\xA0\x80\xE4\xB8\xAD\xEF\xBF\xBF"},
    {"surrogate pair", u"\U0001F600", "\xED\xA0\xBD\xED\xB8\x80", "\xF0\x9F\x98\x80"},
    {"lone high surrogate", {0xD800, u'a'}, "\xED\xA0\x80" "a", "\xEF\xBF\xBD" "a"},
    {"lone low surrogate", {0xDC00}, "\xED\xB0\x80", "\xEF\xBF\xBD"},
    {"reversed pair", {0xDE00, 0xD83D}, "\xED\xB8\x80\xED\xA0\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
};

TEST(Utf8Test, EncodesUtf16) {
  for (const auto& c : kUtf16Cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KoChar::KoUnicodeTCHAR_2_Utf8(c.wide.c_str()), c.perUnit);
    EXPECT_EQ(KoChar::CStringToUtf8(c.wide), c.paired);
  }
  EXPECT_EQ(KoChar::KoUnicodeTCHAR_2_Utf8(nullptr), "");
}

TEST(Utf8Test, DecodesWellFormedUtf8) {
  for (const auto& c : kUtf16Cases) {
    // Rows whose paired form holds U+FFFD cannot decode back to the original surrogates, so they
    // are skipped.
    if (c.paired.find("\xEF\xBF\xBD") != std::string::npos) continue;
    EXPECT_EQ(KoChar::KoUtf8_2_CString(c.paired), c.wide) << c.name;
  }
  // Decoding keeps an embedded NUL, unlike the code page conversions.
  EXPECT_EQ(KoChar::KoUtf8_2_CString(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));
}

// A sequence cut short gives one U+FFFD, and a byte that breaks it ("A" after "\xE4") is then read
// on its own; overlong, surrogate and above-range sequences give one U+FFFD per byte.
TEST(Utf8Test, ReplacesEachIllFormedPart) {
  const struct {
    std::string utf8;
    std::u16string wide;
  } cases[] = {
      {"\xC3", u"\uFFFD"},
      {"\xE4\xB8", u"\uFFFD"},
      {"\xE4\x41", u"\uFFFD" "A"},
      {"\x80" "a", u"\uFFFD" "a"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                          // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},                 // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},       // above U+10FFFF
      {"\xF0\x9F\x98", u"\uFFFD"},
      {"\xFF\xE4\xB8\xAD", u"\uFFFD\u4E2D"},
  };
  for (const auto& c : cases) EXPECT_EQ(KoChar::KoUtf8_2_CString(c.utf8), c.wide) << c.utf8;
}

// IsUtf_8 accepts a sequence cut by the buffer end as long as the bytes present fit, rejects
// four-byte sequences, and lets overlong forms pass.
TEST(Utf8Test, IsUtf8) {
  const struct {
    std::string bytes;
    bool expected;
  } cases[] = {
      {"", true},
      {"plain ascii", true},
      {"\xC3\xA9\xE4\xB8\xAD", true},
      {"\xE4\xB8", true},  // cut at the end of the buffer
      {"\xC3", true},
      {"\xE4\x41\x42", false},
      {"\xE4\x41", false},  // cut, but the byte that is there is no continuation
      {"\xC3\x41", false},
      {"\x80", false},
      {"a\xBF", false},
      {"\xF0\x9F\x98\x80", false},
      {"\xFF", false},
      {"\xC0\xAF", true},  // overlong forms are not rejected
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KoChar::IsUtf_8(reinterpret_cast<const unsigned char*>(c.bytes.data()), static_cast<long>(c.bytes.size())),
              c.expected)
        << c.bytes;
  }
}

TEST(IllegalCharacterTest, AcceptsOnlyTextWithoutForbiddenCharacters) {
  // True only when none of the forbidden characters appears: "report.txt" fails on its dot and
  // "中，文" on the full-width comma, while space, "/", "[" and "]" are allowed.
  EXPECT_FALSE(KoChar::JudgeNoIllegalCharacter(u"report.txt"));
  EXPECT_FALSE(KoChar::JudgeNoIllegalCharacter(u"中，文"));
  EXPECT_TRUE(KoChar::JudgeNoIllegalCharacter(u"中文 2024 abc/[x]"));
  EXPECT_TRUE(KoChar::JudgeNoIllegalCharacter(u""));

  const std::u16string forbidden = u",|.~`!@#$%^&*()-+_=?;:'<>\\{}\t\"。，！…：“‘《》？（）—；、·￥";
  // Pins the list at 47 single-unit characters, so a character lost from the literal stops the
  // test before the loop.
  ASSERT_EQ(forbidden.size(), 47u);
  for (const char16_t c : forbidden) {
    EXPECT_FALSE(KoChar::JudgeNoIllegalCharacter(std::u16string(u"name") + c)) << static_cast<int>(c);
  }
}

struct ByteCase {
  std::string input;
  std::string expected;
};

// Letters, digits, "-", "_" and "~" stay; every other byte, including "." and NUL, becomes "%" and
// two upper-case hex digits.
TEST(PercentEncodingTest, Urlcode) {
  const ByteCase cases[] = {
      {"a b.c~", "a%20b%2Ec~"},
      {"\xE4\xB8\xAD", "%E4%B8%AD"},
      {"AZaz09-_~", "AZaz09-_~"},
      {"+/&=%?", "%2B%2F%26%3D%25%3F"},
      {std::string("\0\x7F", 2), "%00%7F"},
  };
  for (const auto& c : cases) EXPECT_EQ(KoChar::Utf8_2_Urlcode(c.input), c.expected);
  EXPECT_EQ(KoChar::UnicodeTCHAR_2_Urlcode(u"中 a"), "%E4%B8%AD%20a");
  EXPECT_EQ(KoChar::UnicodeTCHAR_2_Urlcode(nullptr), "");
}

// This variant encodes only "+", space, backslash and high bytes, leaving control characters, ".",
// "%", quotes, "=", "/" and "&" as they are.
TEST(PercentEncodingTest, UrlcodeJson) {
  const ByteCase cases[] = {
      {"a+b c\\d&e", "a%2Bb%20c%5Cd&e"},
      {"\xE4\xB8\xAD", "%E4%B8%AD"},
      {"\x01\t.%\"=/", "\x01\t.%\"=/"},
  };
  for (const auto& c : cases) EXPECT_EQ(KoChar::Utf8_2_Urlcode_json(c.input), c.expected);
}

// Only bytes of 0x80 and above are encoded and each backslash is doubled; space, "+" and "%" pass
// through.
TEST(PercentEncodingTest, HighBytesAndBackslashes) {
  const ByteCase cases[] = {
      {"\xE4\xB8\xAD x+%", "%E4%B8%AD x+%"},
      {"a\\b", "a\\\\b"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(KoChar::UnicodeChar_2_16_JuHuaSuan(c.input), c.expected);
}

TEST(ReplyUnescapeTest, BaiduUrlUnicode) {
  const struct {
    std::string input;
    std::u16string expected;
  } cases[] = {
      {"\\u4e2d\\u6587\\n", u"中文\n"},
      {"\\U4E2Dx\\r", u"中x\r"},
      {"\\\"q\\/\\t", u"\"q/t"},
      {"\\\\n", u"\n"},  // a doubled backslash leaves the escape pending
      {"n\\", u"n"},
      {"\\u12345", u"\u1234" "5"},
      {"", u""},
      // Outside what the service sends: must stay inside the text.
      {"\\u4e", u"\u004E"},
      {"ab\\u", u"ab"},
      {"\\u4x", u"\u0004"},
      {"\\uzzzzok", u"ok"},
      {"\xE4", u"\u00E4"},
  };
  for (const auto& c : cases) EXPECT_EQ(KoChar::BaiduUrlUnicode_2_TCHAR(c.input), c.expected) << c.input;
}

// "\n" and "\r" become control characters, but "\t" gives a plain "t"; a backslash before anything
// else is dropped, as is a trailing one, and the text ends at its first NUL.
TEST(ReplyUnescapeTest, EscapeCharProcess) {
  const ByteCase cases[] = {
      {"a\\nb\\", "a\nb"},
      {"\\r\\\\\\\"", "\r\\\""},
      {"x\\ty\\u", "xtyu"},
      {"", ""},
      {std::string("ab\0cd", 5), "ab"},
      {std::string("a\\\0b", 4), "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(KoChar::EscapeCharProcess(c.input), c.expected) << c.input;
}

// Scanning resumes after each inserted replacement, so "aaaa" with "aa" to "a" gives "aa" and "a"
// to "aa" does not loop; an empty pattern changes nothing.
TEST(ReplaceStringTest, ReplacesEveryMatchWithoutOverlap) {
  const struct {
    std::string text, from, to, expected;
  } cases[] = {
      {"aaaa", "aa", "a", "aa"},
      {"aaaa", "", "b", "aaaa"},
      {"abc", "x", "y", "abc"},
      {"ab", "a", "aa", "aab"},
      {"a-b-c", "-", "", "abc"},
      {"\\u003cb\\u003e", "\\u003c", "<", "<b\\u003e"},
      {std::string("a-\0-", 4), "-", "+", std::string("a+\0-", 4)},  // text ends at its first NUL
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    // The text is changed in place.
    KoChar::KoReplaceString(text, c.from, c.to);
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

}  // namespace
