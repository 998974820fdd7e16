// The quick-calculation reply and its exercise rewriting on arbitrary bytes:
// no access outside the text, a reply either grades exercises or leaves a
// status, and rewriting never makes an exercise longer (every replacement
// and the fraction's closing bracket take the place of longer text).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ExerciseText.h"
#include "ItrResult.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  if (quickcalc::RewriteExercise(text).strText.size() > size) std::abort();

  const quickcalc::ItrResult result = quickcalc::ParseItrResult(text);
  if (result.strStatus.empty() == result.exercises.empty()) std::abort();
  return 0;
}
