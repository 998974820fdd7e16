#pragma once
// The quick-calculation engine's reply: the graded exercises with their
// places in the picture, or the status text that stays in the window.

#include <string>
#include <vector>

#include "uikit/Geometry.h"

namespace quickcalc {

struct GradedExercise {
    std::u16string strText;  // rewritten for display
    uikit::UiRect rect;      // in picture pixels
    bool bRight = false;
    bool bMultiLine = false;
};

struct ItrResult {
    std::vector<GradedExercise> exercises;  // in reply order
    std::u16string strStatus;               // empty when the exercises are shown
};

// content: the engine's reply (UTF-8 JSON text, escapes kept).
ItrResult ParseItrResult(const std::string& content);

}  // namespace quickcalc
