/*
 * Answers pinyin for GB2312 zone/position codes and swaps simplified characters for traditional
 * ones, using generated tables. Level-1 codes use runs of consecutive codes that share one
 * syllable, found by binary search on each run's first code. Level-2 zones have one slot per
 * position, with kNoSyllable marking a gap. ToTraditional binary-searches pairs by simplified
 * unit, so both tables must be sorted on their search key.
 */
#include "ChineseTables.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace KoChar {
namespace ChineseTables {
namespace {

struct SyllableRun {
  std::uint16_t firstCode;
  std::uint16_t syllable;  // index into kSyllables
};

struct CharacterPair {
  char16_t simplified;
  char16_t traditional;
};

constexpr std::uint16_t kNoSyllable = 0xFFFF;
constexpr int kPositionsPerZone = 94;
constexpr int kLevel1First = 1601;
constexpr int kLevel1Last = 5589;
constexpr int kLevel2FirstZone = 56;
constexpr int kLevel2LastZone = 87;

#include "PinyinTable.inc"
#include "TraditionalTable.inc"

const char* Level1Syllable(int code) {
  const auto after = std::upper_bound(std::begin(kLevel1Runs), std::end(kLevel1Runs), code,
                                      [](int value, const SyllableRun& run) { return value < run.firstCode; });
  // upper_bound gives the first run starting after code, so the run before it holds code; the
  // first run must start at or below kLevel1First.
  return kSyllables[std::prev(after)->syllable];
}

const char* Level2Syllable(int zone, int position) {
  // Code 5701 gives zone 57, position 1: slot (57 - 56) × 94 + 0 = 94.
  const std::uint16_t syllable = kLevel2Syllables[(zone - kLevel2FirstZone) * kPositionsPerZone + position - 1];
  return syllable == kNoSyllable ? nullptr : kSyllables[syllable];
}

}  // namespace

const char* Syllable(int code) {
  const int zone = code / 100;
  const int position = code % 100;
  // Bytes up to 0xFF make positions up to 95: only 1 to 94 are characters.
  if (position < 1 || position > kPositionsPerZone) return nullptr;
  if (code >= kLevel1First && code <= kLevel1Last) return Level1Syllable(code);
  if (zone >= kLevel2FirstZone && zone <= kLevel2LastZone) return Level2Syllable(zone, position);
  return nullptr;
}

std::u16string ToTraditional(const std::u16string& text) {
  std::u16string out = text;
  for (char16_t& unit : out) {
    const auto pair = std::lower_bound(std::begin(kTraditional), std::end(kTraditional), unit,
                                       [](const CharacterPair& p, char16_t value) { return p.simplified < value; });
    if (pair != std::end(kTraditional) && pair->simplified == unit) unit = pair->traditional;
  }
  return out;
}

}  // namespace ChineseTables
}  // namespace KoChar
