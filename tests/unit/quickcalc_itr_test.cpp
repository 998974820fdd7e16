/*
 * Checks ParseItrResult against replies that Reply builds in the engine's JSON layout, with word
 * contents and line rectangles in two separate lists. Exercise holds one row's fields as strings;
 * Member writes a field only when its value is non-empty and Object wraps the members in braces,
 * so a test leaves a field out by clearing it. The parser pairs the n-th content with the n-th
 * line entry, and in every refused case below it returns no exercises and a status text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItrResult.h"

namespace {

using quickcalc::ItrResult;
using quickcalc::ParseItrResult;

struct Exercise {
    std::string content, score, x1, y1, x2, y2;  // an empty value leaves the member out
};

std::string Member(const std::string& name, const std::string& value) {
    return value.empty() ? std::string() : "\"" + name + "\":\"" + value + "\",";
}

std::string Object(std::string members) {
    if (!members.empty()) members.pop_back();  // the last comma
    return "{" + members + "}";
}

// An engine reply shaped like the real ones.
std::string Reply(const std::string& message, const std::vector<Exercise>& exercises) {
    std::string words, lines;
    for (const Exercise& e : exercises) {
        // An exercise without content adds no word entry, leaving the word and line lists of
        // different lengths.
        if (!e.content.empty()) words += "{\"word_content\":[\"" + e.content + "\"]},";
        const std::string rect = Object(Member("left_up_point_x", e.x1) + Member("left_up_point_y", e.y1) +
                                        Member("right_down_point_x", e.x2) + Member("right_down_point_y", e.y2));
        // Every exercise still gets a line entry, even with all four corners cleared, in which
        // case its rectangle is an empty object.
        lines += Object(Member("total_score", e.score) + "\"imp_line_rect\":" + rect + ",") + ",";
    }
    // Drops the trailing comma of each list.
    if (!words.empty()) words.pop_back();
    if (!lines.empty()) lines.pop_back();
    return "{\"message\":\"" + message + "\",\"data\":{\"ITRResult\":{\"recog_result\":[{\"line_word_result\":[" +
           words + "]}],\"multi_line_info\":{\"imp_line_info\":[" + lines + "]}}}}";
}

const Exercise kRight{"12+7=19", "1", "10", "20", "110", "50"};
const Exercise kWrong{R"(9\\times3=26)", "0", "10", "60", "120", "90"};

TEST(ParseItrResult, GradesEachExerciseAtItsPlace) {
    const Exercise decimalScore{"5-2=3", "1.0", "0", "0", "40", "20"};
    const ItrResult result = ParseItrResult(Reply("success", {kRight, kWrong, decimalScore}));
    EXPECT_EQ(u"", result.strStatus);
    ASSERT_EQ(3u, result.exercises.size());
    EXPECT_EQ(u"12+7=19", result.exercises[0].strText);
    EXPECT_TRUE(result.exercises[0].bRight);
    EXPECT_EQ((uikit::UiRect{10, 20, 110, 50}), result.exercises[0].rect);
    // Contents go through the same rewriting as RewriteExercise, so "\\times" becomes U+00D7.
    EXPECT_EQ(u"9\u00d73=26", result.exercises[1].strText);
    EXPECT_FALSE(result.exercises[1].bRight);
    EXPECT_EQ((uikit::UiRect{10, 60, 120, 90}), result.exercises[1].rect);
    EXPECT_FALSE(result.exercises[2].bRight);  // only "1" itself is right
}

TEST(ParseItrResult, CarriesTheMultiLineFlag) {
    const Exercise split{R"(12\\hline+3)", "1", "0", "0", "40", "60"};
    const ItrResult result = ParseItrResult(Reply("success", {kRight, split}));
    ASSERT_EQ(2u, result.exercises.size());
    EXPECT_FALSE(result.exercises[0].bMultiLine);
    EXPECT_TRUE(result.exercises[1].bMultiLine);
}

TEST(ParseItrResult, RefusesBrokenRepliesWithTheirStatus) {
    Exercise noScore = kWrong, noRight = kWrong, noLeft = kWrong, noRect = kWrong, noContent = kWrong;
    noScore.score.clear();
    noRight.x2.clear();
    noLeft.x1.clear();
    noRect.x1.clear(), noRect.y1.clear(), noRect.x2.clear(), noRect.y2.clear();
    noContent.content.clear();
    // One exercise has no corners at all and the other has an empty rectangle.
    const std::vector<Exercise> unlocated{{"1+1=2", "1", "", "", "", ""}, noRect};
    struct Case {
        std::string reply;
        const char16_t* status;
    };
    // The message must be exactly "success": a change of case or a trailing space is refused. A
    // missing score, a missing right corner or missing content gives one status, while missing
    // left corners give another.
    for (const Case& c : {
             Case{"", u"没有识别出文字"},
             Case{"<html>502</html>", u"没有识别出文字"},
             Case{Reply("Success", {kRight}), u"图片识别失败"},
             Case{Reply("success ", {kRight}), u"图片识别失败"},
             Case{"{\"data\":{}}", u"图片识别失败"},
             Case{Reply("success", {}), u"在您截取的图片中没有识别出文字"},
             Case{Reply("success", {kRight, noScore}), u"图片识别结果和位置信息不对等"},
             Case{Reply("success", {kRight, noRight}), u"图片识别结果和位置信息不对等"},
             Case{Reply("success", {kRight, noContent}), u"图片识别结果和位置信息不对等"},
             Case{Reply("success", unlocated), u"图片识别返回的结果没有位置信息"},
             Case{Reply("success", {noLeft}), u"图片识别返回的结果没有位置信息"},
         }) {
        const ItrResult result = ParseItrResult(c.reply);
        EXPECT_EQ(std::u16string(c.status), result.strStatus) << c.reply;
        EXPECT_TRUE(result.exercises.empty()) << c.reply;
    }
}

}  // namespace
