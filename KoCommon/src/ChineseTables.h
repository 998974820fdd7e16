#pragma once
// Character tables generated from public data by tables/make_chinese_tables.py.

#include <string>

namespace KoChar {
namespace ChineseTables {

// The upper-case toneless pinyin of a GB2312 character given by its
// zone/position code (zone × 100 + position), nullptr where the table has no
// syllable for the code (symbols, unused codes, a few rare characters).
const char* Syllable(int code);

// The text with each simplified character replaced by its traditional form,
// unit for unit; everything else is kept.
std::u16string ToTraditional(const std::u16string& text);

}  // namespace ChineseTables
}  // namespace KoChar
