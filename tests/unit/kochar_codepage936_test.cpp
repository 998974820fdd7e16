// Runs against the platform's code page 936 converter: iconv in the Linux
// build, WideCharToMultiByte / MultiByteToWideChar in the Windows build.
#include <gtest/gtest.h>

#include <string>

#include "KoCommon/KoChar.h"

namespace {

// One conversion case: the wide text and the code page 936 bytes it must become.
struct Cp936Case {
  const char* name;
  std::u16string wide;
  std::string cp936;
  bool reversible;  // false where characters without a form became "?"
};

const Cp936Case kCases[] = {
    {"empty", u"", "", true},
    {"ascii", u"Hello, World 123 ~!", "Hello, World 123 ~!", true},
    {"chinese", u"中文", "\xD6\xD0\xCE\xC4", true},
    {"mixed", u"a中b汉字abc", "a\xD6\xD0" "b\xBA\xBA\xD7\xD6" "abc", true},
    {"punctuation", u"，·…", "\xA3\xAC\xA1\xA4\xA1\xAD", true},
    {"pinyin letter", u"\u00E9", "\xA8\xA6", true},
    {"hangul", u"a\uD55Cb", "a?b", false},
    {"pair outside the BMP", u"x\U0001F600y", "x??y", false},
    {"lone surrogate", std::u16string{u'a', 0xD800, u'b'}, "a?b", false},
};

TEST(CodePage936Test, WideToCodePage936) {
  // All three wide-to-narrow functions must give the same bytes for every case.
  for (auto convert : {KoChar::KoCString2string, KoChar::KoCString2string_gb2312, KoChar::Kowstring2string}) {
    for (const auto& c : kCases) EXPECT_EQ(convert(c.wide), c.cp936) << c.name;
  }
}

TEST(CodePage936Test, CodePage936ToWideAndUtf8) {
  for (const auto& c : kCases) {
    // Text with a "?" substituted cannot convert back to the original, so those rows are skipped.
    if (!c.reversible) continue;
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KoChar::KoUnicodeChar_2_CString(c.cp936), c.wide);
    // Converting the bytes straight to UTF-8 must match converting them to wide text first and
    // then encoding that.
    EXPECT_EQ(KoChar::KoUnicodeChar_2_Utf8(c.cp936), KoChar::CStringToUtf8(c.wide));
  }
}

TEST(CodePage936Test, Utf8ToCodePage936) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string utf8 = KoChar::CStringToUtf8(c.wide);
    const std::string cp936 = KoChar::KoUtf8_2_UnicodeChar(utf8);
    // A lone surrogate reaches code page 936 as U+FFFD, which has no form either.
    EXPECT_EQ(cp936, c.cp936);
    // For every case here, code page 936 takes no more bytes than UTF-8.
    EXPECT_LE(cp936.size(), utf8.size());
  }
  // Each invalid UTF-8 byte, including a lead byte cut off by the end, becomes one "?".
  EXPECT_EQ(KoChar::KoUtf8_2_UnicodeChar("a\xFF" "b\xC3"), "a?b?");
}

TEST(CodePage936Test, ConversionsStopAtTheFirstNul) {
  // The stored lengths keep the NUL inside each string, so the stop comes from the conversion, not
  // from the constructor.
  EXPECT_EQ(KoChar::KoCString2string(std::u16string(u"中\0文", 3)), "\xD6\xD0");
  EXPECT_EQ(KoChar::KoUtf8_2_UnicodeChar(std::string("a\0b", 3)), "a");
  EXPECT_EQ(KoChar::KoUnicodeChar_2_CString(std::string("\xD6\xD0\0\xCE\xC4", 5)), u"中");
}

TEST(CodePage936Test, MalformedBytesDoNotLoseTheRestOfTheText) {
  // What a cut lead byte becomes is not fixed, so only the preserved "ab" prefix is checked.
  const std::u16string cutLead = KoChar::KoUnicodeChar_2_CString("ab\xD6");
  ASSERT_GE(cutLead.size(), 3u);
  EXPECT_EQ(cutLead.substr(0, 2), u"ab");

  // The invalid first byte may become any number of units, so only the tail is compared.
  const std::u16string badTrail = KoChar::KoUnicodeChar_2_CString("\xFF" "a\xD6\xD0");
  ASSERT_GE(badTrail.size(), 2u);
  EXPECT_EQ(badTrail.substr(badTrail.size() - 2), u"a中");
}

TEST(CodePage936Test, UrlEncodesCodePage936AsUtf8) {
  // The input is code page 936; the output is its UTF-8 form, percent-encoded, with space as %20.
  EXPECT_EQ(KoChar::UnicodeChar_2_Urlcode("\xD6\xD0 a"), "%E4%B8%AD%20a");
  EXPECT_EQ(KoChar::UnicodeChar_2_Urlcode(""), "");
}

TEST(CodePage936Test, DefaultCodePageKeepsAsciiAndStoredLength) {
  // The length of 7 keeps the NUL and the "x" after it, which must survive the conversion.
  EXPECT_EQ(KoChar::Kostring2wstring(std::string("key=1\0x", 7)), std::u16string(u"key=1\0x", 7));
#ifndef _WIN32
  // Without a system ANSI code page the default is 936.
  EXPECT_EQ(KoChar::Kostring2wstring("\xD6\xD0\xCE\xC4"), u"中文");
#endif
}

}  // namespace
