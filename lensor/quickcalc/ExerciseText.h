#pragma once
// The quick-calculation engine writes exercises in a LaTeX-like notation
// whose JSON escapes the reader keeps as written: this turns one exercise
// into the text shown over the picture and in the list.

#include <string>

namespace quickcalc {

struct RewrittenExercise {
    std::u16string strText;
    bool bMultiLine = false;  // a line break came from a table rule or a row break
};

// utf8: one "word_content" value as it stands in the reply, escapes included.
RewrittenExercise RewriteExercise(const std::string& utf8);

}  // namespace quickcalc
