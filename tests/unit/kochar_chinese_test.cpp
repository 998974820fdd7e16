// Pinyin, traditional characters and masking. The same cases run in the Linux
// build and in the Windows build under Wine, so both give the same answers.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "KoCommon/KoChar.h"

namespace {

// The two GB2312 bytes of a zone/position code.
std::string Gb2312(int code) {
  return {static_cast<char>(code / 100 + 160), static_cast<char>(code % 100 + 160)};
}

std::string PinyinOf(const std::u16string& text) { return KoChar::PinyinTransform(KoChar::KoCString2string(text)); }

TEST(PinyinTest, SpellsHanziAndKeepsAscii) {
  const struct {
    std::u16string text;
    std::string pinyin;
  } cases[] = {
      {u"中国abc", "zhongguoabc"},
      {u"AB1", "AB1"},
      {u"啊", "a"},
      {u"，", "_"},  // full-width comma: a symbol of zone 3
      {u"噶嘎", "gaga"},
      {u"", ""},
      // Polyphones settled by where they stand in level 1.
      {u"长了谁着", "changliaoshuizhuo"},
      {u"驴女略虐", "lvnvluenue"},
      {u"亍兀丐廿", "chuwugainian"},  // level 2
      {u"诶", "_"},                   // level 2, read only as ei
  };
  for (const auto& c : cases) EXPECT_EQ(PinyinOf(c.text), c.pinyin) << c.pinyin;
}

TEST(PinyinTest, RunBoundariesOfLevelOne) {
  const struct {
    int code;
    const char* pinyin;
  } cases[] = {
      {1601, "a"},   {1602, "a"},    {1603, "ai"},  {1615, "ai"},  {1616, "an"},  {1624, "an"},
      {1625, "ang"}, {1627, "ang"},  {1628, "ao"},  {1636, "ao"},  {1637, "ba"},  {1654, "ba"},
      {1655, "bai"}, {1694, "bao"}, {1701, "bao"},  // BAO runs on into zone 17
      {5581, "zun"}, {5582, "zuo"}, {5589, "zuo"},
  };
  for (const auto& c : cases) EXPECT_EQ(KoChar::PinyinTransform(Gb2312(c.code)), c.pinyin) << c.code;
}

TEST(PinyinTest, CodesWithoutASyllableGiveTheMarker) {
  // Zone 1 symbols, the unused end of zone 55, position 95 (trail byte 0xFF),
  // zones past level 2.
  for (const int code : {101, 5590, 5594, 1695, 8795, 8801, 9494, 9595}) {
    EXPECT_EQ(KoChar::PinyinTransform(Gb2312(code)), "_") << code;
  }
}

TEST(PinyinTest, OtherPairsGiveNothing) {
  const struct {
    std::string bytes;
    std::string pinyin;
  } cases[] = {
      {"a\x81\x40z", "az"},   // GBK extension, lead below 0xA1
      {"a\xAA\x40z", "az"},   // GBK extension, trail below 0xA1
      {"a\x80\xA1z", "az"},   // 0x80 leads a pair too
      {"ab\xD6", "ab"},       // cut by the end of the text
      {"\xD6z\xB0\xA1", "a"}, // a pair takes the next byte, whatever it is
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(KoChar::PinyinTransform(c.bytes), c.pinyin) << c.bytes;
}

// Level 1 is ordered by pinyin: each of its syllables must come as one run,
// and every level-1 code has one. With level 2 the table uses 402 syllables.
TEST(PinyinTest, TableHoldsOneRunPerSyllable) {
  std::set<std::string> level1;
  std::string previous;
  for (int zone = 16; zone <= 55; ++zone) {
    for (int position = 1; position <= (zone == 55 ? 89 : 94); ++position) {
      const std::string pinyin = KoChar::PinyinTransform(Gb2312(zone * 100 + position));
      ASSERT_NE(pinyin, "_") << zone * 100 + position;
      if (pinyin != previous) EXPECT_TRUE(level1.insert(pinyin).second) << pinyin << " comes back at " << zone * 100 + position;
      previous = pinyin;
    }
  }
  std::set<std::string> all = level1;
  for (int zone = 56; zone <= 87; ++zone) {
    for (int position = 1; position <= 94; ++position) all.insert(KoChar::PinyinTransform(Gb2312(zone * 100 + position)));
  }
  all.erase("_");
  EXPECT_EQ(all.size(), 402u);
  for (const std::string& syllable : all) EXPECT_EQ(syllable.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

TEST(TraditionalTest, CommonCharacters) {
  const struct {
    std::u16string simplified;
    std::u16string traditional;
  } cases[] = {
      {u"汉语", u"漢語"}, {u"发", u"發"}, {u"干", u"幹"}, {u"后", u"後"}, {u"里", u"裏"},
      {u"国", u"國"},     {u"简", u"簡"}, {u"体", u"體"}, {u"简体中文 abc", u"簡體中文 abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(KoChar::Gb2312_Jian_2_Fan(c.simplified.c_str()), c.traditional);
}

TEST(TraditionalTest, LeavesOtherTextAlone) {
  for (const std::u16string text : {u"", u"abc", u"漢語發國", u"中文", u"\U0001F600x", u"Ünïcödé ，。"}) {
    EXPECT_EQ(KoChar::Gb2312_Jian_2_Fan(text.c_str()), text);
  }
  EXPECT_EQ(KoChar::Gb2312_Jian_2_Fan(nullptr), u"");
}

TEST(MaskTest, OneStarPerNarrowUnitTwoPerWide) {
  const struct {
    std::u16string word;
    std::u16string mask;
  } cases[] = {
      {u"ab中", u"****"},
      {u"", u""},
      {u"\u00FF\u0100", u"***"},
      {std::u16string(u"a\0b", 3), u"****"},
      {u"\U0001F600", u"****"},  // each surrogate counts
      {u"，", u"**"},
  };
  for (const auto& c : cases) EXPECT_EQ(KoChar::FilterWord_2_Xing(c.word), c.mask);
}

}  // namespace
