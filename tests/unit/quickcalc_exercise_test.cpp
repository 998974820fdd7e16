/*
 * Checks RewriteExercise, which turns an exercise as escaped in the recognition engine's reply
 * into display text and says whether it spans several lines. Check runs one case, compares both
 * results and names the input on failure. The tests cover each notation alone, the order in which
 * the replacements run, and how \\frac is rewritten by the double spaces that follow it.
 */
#include <gtest/gtest.h>

#include "ExerciseText.h"

namespace {

using quickcalc::RewriteExercise;

struct Case {
    const char* input;  // as it stands in the engine's reply
    const char16_t* text;
    bool multiLine;
};

void Check(const Case& c) {
    const quickcalc::RewrittenExercise result = RewriteExercise(c.input);
    EXPECT_EQ(std::u16string(c.text), result.strText) << c.input;
    EXPECT_EQ(c.multiLine, result.bMultiLine) << c.input;
}

TEST(RewriteExercise, ReplacesEachNotation) {
    for (const Case& c : {
             Case{R"(1\u003c2)", u"1<2", false},
             Case{R"(3\u003e2)", u"3>2", false},
             Case{R"(\u201cA\u201d)", u"\u201cA\u201d", false},
             Case{R"(a\u2014b)", u"a\u2014b", false},
             Case{R"(1,2\u2026)", u"1,2\u2026", false},
             Case{R"(3\\times4=12)", u"3\u00d74=12", false},
             Case{R"(8\\div2=4)", u"8\u00f72=4", false},
             Case{R"(\\pi\\approx3.14)", u"\\\\pi\u22483.14", false},
             Case{R"(1+2+\\cdots)", u"1+2+...", false},
             Case{R"({12}+{3}=15)", u"12+3=15", false},
             Case{R"(\\beginsplit1+1=2\\endsplit)", u"1+1=2", false},
             Case{R"(12\\hline3)", u"12\n3", true},
             Case{R"(1+1=2\\\\2+2=4)", u"1+1=2\n2+2=4", true},
             Case{R"(a\\ b)", u"a b", false},
             Case{R"(x\u0026=1)", u"x=1", false},
             Case{"\xe8\xae\xa1\xe7\xae\x97 7+8=15", u"计算 7+8=15", false},
         })
        Check(c);
}

TEST(RewriteExercise, AppliesTheReplacementsInOrder) {
    for (const Case& c : {
             // The braces go after the commands: what they split stays as written.
             Case{R"(\\{times})", u"\\\\times", false},
             // A row break is taken before a lone "\\ " is.
             Case{R"(1\\\\ 2)", u"1\n 2", true},
             Case{R"(a\\hline\\\\b)", u"a\n\nb", true},
         })
        Check(c);
}

TEST(RewriteExercise, RewritesFractionsByTheirDoubleSpaces) {
    for (const Case& c : {
             // The command itself is removed, then the first double space after it becomes "( ",
             // the second " /" and the third " )": "\\frac  3  4  =1" gives "( 3 /4 )=1"; with
             // only two places, ")" is appended instead.
             Case{R"(\\frac  3)", u"( 3", false},                           // one place
             Case{R"(\\frac{  3}{   4 })", u"( 3 / 4 )", false},             // two places: ")" appended
             Case{R"(\\frac  3  4  =1)", u"( 3 /4 )=1", false},              // three places
             Case{R"(\\frac  3  4  5  6)", u"( 3 /4 )5  6", false},          // later places stay
             Case{R"(\\frac  1  2  +\\frac  3   4 )", u"( 1 /2 )+( 3 / 4 )", false},
             Case{R"(2\\frac)", u"2", false},                                 // nothing after it
             Case{R"(2\\fracx)", u"2x", false},                               // one character after it
         })
        Check(c);
}

}  // namespace
