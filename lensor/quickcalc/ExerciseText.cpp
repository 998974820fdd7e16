#include "ExerciseText.h"

#include "KoCommon/KoChar.h"

namespace quickcalc {

namespace {

struct Replacement {
    const char* from;  // as it stands in the escaped reply
    const char* to;    // code page 936
};

// Applied in this order: the commands lose their backslashes before the
// single "\\ " is turned into a space.
constexpr Replacement kReplacements[] = {
    {"\\u003c", "<"},
    {"\\u003e", ">"},
    {"\\u201c", "\xA1\xB0"},  // left double quotation mark
    {"\\u201d", "\xA1\xB1"},  // right double quotation mark
    {"\\u2014", "\xA1\xAA"},  // em dash
    {"\\u2026", "\xA1\xAD"},  // horizontal ellipsis
    {"\\\\times", "\xA1\xC1"},
    {"\\\\div", "\xA1\xC2"},
    {"\\\\approx", "\xA1\xD6"},
    {"\\\\cdots", "..."},
    {"{", ""},
    {"}", ""},
    {"\\\\beginsplit", ""},
    {"\\\\endsplit", ""},
};

// These break the exercise onto several lines.
constexpr Replacement kLineBreaks[] = {
    {"\\\\hline", "\n"},
    {"\\\\\\\\", "\n"},
};

constexpr Replacement kAfterBreaks[] = {
    {"\\\\ ", " "},
    {"\\u0026", ""},
};

const std::string kFraction = "\\\\frac";

// The numerator and denominator follow the command as runs separated by
// double spaces: the first gap opens "(", the second becomes "/", the third
// closes ")"; with only two gaps the ")" goes at the end.
std::string RewriteFractionRest(std::string rest) {
    int places = 0;
    for (size_t i = 1; i < rest.size() && places < 3; ++i) {
        if (rest[i] != ' ' || rest[i - 1] != ' ') continue;
        ++places;
        if (places == 1) rest[i - 1] = '(';
        else rest[i] = places == 2 ? '/' : ')';
    }
    if (places == 2) rest += ')';
    return rest;
}

std::string RewriteFractions(std::string text) {
    for (size_t at = text.find(kFraction); at != std::string::npos; at = text.find(kFraction)) {
        std::string rest = text.substr(at + kFraction.size());
        text.erase(at);
        text += rest.size() > 1 ? RewriteFractionRest(std::move(rest)) : rest;
    }
    return text;
}

}  // namespace

RewrittenExercise RewriteExercise(const std::string& utf8) {
    RewrittenExercise result;
    std::string text = KoChar::KoUtf8_2_UnicodeChar(utf8);
    for (const Replacement& r : kReplacements) KoChar::KoReplaceString(text, r.from, r.to);
    for (const Replacement& r : kLineBreaks) {
        if (text.find(r.from) == std::string::npos) continue;
        KoChar::KoReplaceString(text, r.from, r.to);
        result.bMultiLine = true;
    }
    for (const Replacement& r : kAfterBreaks) KoChar::KoReplaceString(text, r.from, r.to);
    result.strText = KoChar::KoUnicodeChar_2_CString(RewriteFractions(std::move(text)));
    return result;
}

}  // namespace quickcalc
