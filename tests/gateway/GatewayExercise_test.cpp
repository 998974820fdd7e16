/*
 * Checks how a recognised line of text is read as an arithmetic exercise: ReadExercise turns it
 * into the engine's notation, with spaced tokens and \times, \div and \frac commands, and grades
 * the written answer exactly, while MarkExercises keeps only the lines that are exercises, each
 * with its rectangle. The cases also pin down lines that must not be taken for exercises.
 */
#include <gtest/gtest.h>

#include <string>

#include "Exercise.h"

namespace {

TEST(GatewayExercise, PrintedExercisesAreReadAndGradedExactly)
{
    struct Case {
        const char* line;
        const char* notation;
        bool bRight;
    } cases[] = {
        {"12 + 7 = 19", "12 + 7 = 19", true},
        {"12+7=20", "12 + 7 = 20", false},
        {"12 + 7 =", "12 + 7 =", false},  // no answer written
        {"9 × 3 = 27", "9 \\times 3 = 27", true},
        {"9 x 3 = 26", "9 \\times 3 = 26", false},
        {"9*3=27", "9 \\times 3 = 27", true},
        {"56 ÷ 8 = 7", "56 \\div 8 = 7", true},
        {"7 ÷ 2 = 3.5", "7 \\div 2 = 3.5", true},
        {"1 ÷ 3 = 0.33", "1 \\div 3 = 0.33", false},  // no rounding
        {"0.1 + 0.2 = 0.3", "0.1 + 0.2 = 0.3", true},
        {"1.10 - 0.1 = 1", "1.10 - 0.1 = 1", true},
        {"3 + 4 × 2 = 11", "3 + 4 \\times 2 = 11", true},
        {"(3 + 4) × 2 = 14", "( 3 + 4 ) \\times 2 = 14", true},
        {"[2 + 3] × (4 − 1) = 15", "[ 2 + 3 ] \\times ( 4 - 1 ) = 15", true},
        {"5 - 8 = -3", "5 - 8 = -3", true},
        {"-2 × -3 = 6", "-2 \\times -3 = 6", true},
        {"3/4 + 1/4 = 1", "\\frac { 3 } { 4 }  + \\frac { 1 } { 4 }  = 1", true},
        {"1 - 1/4 = 3/4", "1 - \\frac { 1 } { 4 }  = \\frac { 3 } { 4 }", true},
        {"8 ÷ 1/2 = 16", "8 \\div \\frac { 1 } { 2 }  = 16", true},  // a fraction binds first
        {"(6 + 2) / 4 = 2", "( 6 + 2 ) / 4 = 2", true},
        {"1 ÷ 0 = 0", "1 \\div 0 = 0", false},
        {"１２＋７＝１９", "12 + 7 = 19", true},  // full-width forms
        {"56=8=7", "56 \\div 8 = 7", true},        // the engine reads "÷" as "="
        {"56 = 8 =", "56 \\div 8 =", false},
    };
    // Grading is exact: 0.1 + 0.2 = 0.3 and 7 ÷ 2 = 3.5 are right, 1 ÷ 3 = 0.33 is wrong, and
    // division by zero is graded wrong rather than refused. Between two numbers "/" becomes a
    // fraction that binds before ÷, but after a bracket it stays a division.
    for (const Case& c : cases) {
        std::optional<Exercise> exercise = ReadExercise(c.line);
        ASSERT_TRUE(exercise.has_value()) << c.line;
        EXPECT_EQ(exercise->strNotation, c.notation) << c.line;
        EXPECT_EQ(exercise->bRight, c.bRight) << c.line;
    }
}

TEST(GatewayExercise, OtherLinesAreNoExercises)
{
    // Two hundred nested brackets around one number; the line is expected to be refused like the
    // malformed ones, not read.
    const std::string deep = std::string(200, '(') + "1" + std::string(200, ')') + " + 1 = 2";
    for (const std::string& line : {std::string("Hello world"), std::string("12 = 12"), std::string("x = 5"),
                                    std::string("3 + = 4"), std::string("1 + 2 = 3 = 3"), std::string("12 = 12 = 12 = 12"), std::string("(1 + 2 = 3"),
                                    std::string("1.2.3 + 1 = 2"), std::string("2026-12-12"),
                                    std::string("共 12 + 7 = 19 题"), std::string("99999999999999999999 + 1 = 2"),
                                    std::string(""), deep})
        EXPECT_FALSE(ReadExercise(line).has_value()) << line;
}

TEST(GatewayExercise, OnlyExerciseLinesAreMarkedWithTheirRectangles)
{
    std::vector<TextLine> lines = {
        {"Quick sums", PixelRect{0, 0, 80, 12}},
        {"12 + 7 = 19", PixelRect{10, 20, 90, 14}},
        {"9 × 3 = 26", PixelRect{10, 40, 80, 14}},
    };
    // "Quick sums" is not an exercise, so two of the three lines are marked, in their original
    // order and with the rectangles they came with.
    std::vector<MarkedExercise> marked = MarkExercises(lines);
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_TRUE(marked[0].exercise.bRight);
    EXPECT_EQ(marked[0].rect.top, 20);
    EXPECT_FALSE(marked[1].exercise.bRight);
    EXPECT_EQ(marked[1].rect.top, 40);
}

}  // namespace
