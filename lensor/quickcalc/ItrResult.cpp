/*
 * Turns the grading engine's JSON reply into an ItrResult. A reply that fails to load, lacks a
 * "success" message or has no exercise text yields only a status text. Otherwise the texts, scores
 * and four corner coordinates are read as parallel lists by path, must all be equally long, and
 * are joined index by index into GradedExercise entries, each text going through RewriteExercise.
 */
#include "ItrResult.h"

#include <cstdlib>

#include "ExerciseText.h"
#include "KoCommon/VoJson.h"

namespace quickcalc {

namespace {

constexpr const char* kContents = "data^ITRResult^recog_result^line_word_result^word_content^";
constexpr const char* kScores = "data^ITRResult^multi_line_info^imp_line_info^total_score";
// Field names are appended to this prefix for the four corner coordinates.
constexpr const char* kRect = "data^ITRResult^multi_line_info^imp_line_info^imp_line_rect^";

std::vector<std::string> Values(const CJsonDoc& doc, const std::string& path) {
    std::vector<std::string> values;
    doc.GetValues(path.c_str(), values);
    return values;
}

ItrResult Status(const char16_t* text) {
    ItrResult result;
    result.strStatus = text;
    return result;
}

}  // namespace

ItrResult ParseItrResult(const std::string& content) {
    CJsonDoc doc;
    doc.Load(content.c_str());
    if (!doc.m_bValid) return Status(u"没有识别出文字");
    if (doc.GetValue("message") != "success") return Status(u"图片识别失败");
    const std::vector<std::string> contents = Values(doc, kContents);
    if (contents.empty()) return Status(u"在您截取的图片中没有识别出文字");
    const std::vector<std::string> scores = Values(doc, kScores);
    const std::vector<std::string> x1 = Values(doc, std::string(kRect) + "left_up_point_x");
    const std::vector<std::string> y1 = Values(doc, std::string(kRect) + "left_up_point_y");
    const std::vector<std::string> x2 = Values(doc, std::string(kRect) + "right_down_point_x");
    const std::vector<std::string> y2 = Values(doc, std::string(kRect) + "right_down_point_y");
    const size_t n = contents.size();
    if (scores.size() != n || x1.size() != n || y1.size() != n || x2.size() != n || y2.size() != n) {
        // Three texts with no coordinate lists count as unlocated; three texts with two of each
        // coordinate count as mismatched.
        const bool located = !x1.empty() && !y1.empty() && !x2.empty() && !y2.empty();
        return Status(located ? u"图片识别结果和位置信息不对等" : u"图片识别返回的结果没有位置信息");
    }
    ItrResult result;
    for (size_t i = 0; i < n; ++i) {
        const RewrittenExercise text = RewriteExercise(contents[i]);
        GradedExercise exercise;
        exercise.strText = text.strText;
        exercise.bMultiLine = text.bMultiLine;
        // Only the exact text "1" counts as right; "0", "1.0" or an empty score count as wrong.
        exercise.bRight = scores[i] == "1";
        // atoi turns text that is not a number into 0.
        exercise.rect = {std::atoi(x1[i].c_str()), std::atoi(y1[i].c_str()), std::atoi(x2[i].c_str()),
                         std::atoi(y2[i].c_str())};
        result.exercises.push_back(std::move(exercise));
    }
    return result;
}

}  // namespace quickcalc
