#pragma once
// A recognised line read as a printed arithmetic exercise ("12 + 7 = 19",
// "(3 + 0.5) × 2 = 7", "3/4 + 1/4 = 1"), computed exactly and written in the
// quick-calculation engine's LaTeX-like notation.

#include <optional>
#include <string>
#include <vector>

#include "TextLines.h"

struct Exercise {
    // Tokens separated by spaces; \times, \div, and \frac { a } { b } with one
    // more space after it, so that the client's rewriting shows "( a / b )".
    std::string strNotation;
    bool bRight = false;  // the written answer equals the exercise's value
};

// No value when the line is not an exercise: it needs at least one operator
// before a single "=", and nothing but numbers, operators and brackets. A
// missing answer, or an exercise that cannot be computed (division by zero),
// is wrong.
std::optional<Exercise> ReadExercise(const std::string& utf8Line);

struct MarkedExercise {
    Exercise exercise;
    PixelRect rect;
};

// The exercises among the lines, in their order; other lines are left out.
std::vector<MarkedExercise> MarkExercises(const std::vector<TextLine>& lines);
