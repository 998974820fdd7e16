// The OCR window's portable rules (Part 3.4): ParseOcrResult over a table of
// replies, DecodeOcrText, translation mode, the mouse rules, Ctrl+C and the
// text file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KoCommon/KoChar.h"
#include "OcrReply.h"
#include "OcrViewInput.h"
#include "ResultView.h"

namespace {

using namespace recognize;

// Every UTF-16 unit is as wide as the font is tall, so fitted font sizes are predictable.
class SquareGlyphs : public ITextMeasurer {
public:
    int LineWidth(const std::u16string& text, const std::u16string&, int height) override {
        return static_cast<int>(text.size()) * height;
    }
};

// Everything one ParseOcrResult call produced: its outcome and, in order, each status text and
// block passed to the sink.
struct Parsed {
    OcrParseOutcome outcome;
    std::vector<std::u16string> statuses;
    std::vector<COcrTextBlock> blocks;
};

// Translation mode installs a translator that returns empty for "keep" and brackets any other
// text, so kept and translated lines can be told apart.
Parsed Parse(const std::string& reply, bool translate = false) {
    SquareGlyphs measurer;
    OcrBlockMaker maker;
    maker.measurer = &measurer;
    Parsed parsed;
    OcrParseSink sink;
    sink.setStatus = [&](const std::u16string& s) { parsed.statuses.push_back(s); };
    sink.addBlock = [&](COcrTextBlock&& b) { parsed.blocks.push_back(std::move(b)); };
    if (translate)
        sink.translate = [](const std::u16string& text) {
            return text == u"keep" ? std::u16string() : u"[" + text + u"]";
        };
    parsed.outcome = ParseOcrResult(reply, maker, sink);
    return parsed;
}

// Builds one words_result entry: the words plus a location whose four numbers are written as JSON
// integers.
std::string Line(const std::string& words, int left, int top, int width, int height) {
    return "{\"words\":\"" + words + "\",\"location\":{\"left\":" + std::to_string(left) +
           ",\"top\":" + std::to_string(top) + ",\"width\":" + std::to_string(width) +
           ",\"height\":" + std::to_string(height) + "}}";
}

// Each failing reply reports exactly one status and adds no blocks; a shown reply reports no
// status.
TEST(ParseOcrResult, RepliesAndTheirStatusTexts) {
    struct Case {
        const char* what;
        std::string reply;
        OcrParseOutcome outcome;
        std::u16string status;  // empty: none
        std::size_t blocks;
    };
    // Five entries with words but no location.
    const std::string five = "{\"words\":\"a\"},{\"words\":\"b\"},{\"words\":\"c\"},{\"words\":\"d\"},{\"words\":\"e\"}";
    // A location with left and height always present and top and width optional.
    const auto loc = [](bool top, bool width) {
        std::string s = "{\"left\":1";
        if (top) s += ",\"top\":2";
        if (width) s += ",\"width\":30";
        return s + ",\"height\":20}";
    };
    // fourTops drops top from the third entry, noWidth drops width from all five, and oneExtra
    // stays well formed until its sixth entry.
    std::string fourTops, noWidth, oneExtra;
    for (int i = 0; i < 5; ++i) {
        fourTops += std::string(i ? "," : "") + "{\"words\":\"w\",\"location\":" + loc(i != 2, true) + "}";
        noWidth += std::string(i ? "," : "") + "{\"words\":\"w\",\"location\":" + loc(true, false) + "}";
        oneExtra += std::string(i ? "," : "") + "{\"words\":\"w\",\"location\":" + loc(true, true) + "}";
    }
    oneExtra += ",{\"location\":" + loc(true, true) + "}";  // a sixth location without words
    // Location fields are counted against the words. Four tops for five words, or six locations
    // for five words, is a mismatch. Zero widths, or no locations at all, is reported as no
    // location instead. Non-JSON and empty text both give NotJson; an empty or absent words_result
    // gives NoWords.
    const Case cases[] = {
        {"not JSON", "<html>502</html>", OcrParseOutcome::NotJson, u"没有识别出文字", 0},
        {"empty text", "", OcrParseOutcome::NotJson, u"没有识别出文字", 0},
        {"empty words_result", "{\"words_result\":[],\"words_result_num\":0}", OcrParseOutcome::NoWords,
         u"在您截取的图片中没有识别出文字", 0},
        {"no words_result", "{\"error_code\":17}", OcrParseOutcome::NoWords, u"在您截取的图片中没有识别出文字", 0},
        {"five words, four tops", "{\"words_result\":[" + fourTops + "]}", OcrParseOutcome::Mismatch,
         u"图片识别结果和位置信息不对等", 0},
        {"more locations than words", "{\"words_result\":[" + oneExtra + "]}", OcrParseOutcome::Mismatch,
         u"图片识别结果和位置信息不对等", 0},
        {"five words, no width at all", "{\"words_result\":[" + noWidth + "]}", OcrParseOutcome::NoLocation,
         u"图片识别返回的结果没有位置信息", 0},
        {"no location at all", "{\"words_result\":[" + five + "]}", OcrParseOutcome::NoLocation,
         u"图片识别返回的结果没有位置信息", 0},
        {"two lines", "{\"words_result\":[" + Line("one", 1, 2, 100, 20) + "," + Line("two", 5, 30, 80, 22) + "]}",
         OcrParseOutcome::Shown, u"", 2},
    };
    for (const Case& c : cases) {
        const Parsed parsed = Parse(c.reply);
        EXPECT_EQ(c.outcome, parsed.outcome) << c.what;
        if (c.status.empty()) EXPECT_TRUE(parsed.statuses.empty()) << c.what;
        else ASSERT_EQ(std::vector<std::u16string>{c.status}, parsed.statuses) << c.what;
        EXPECT_EQ(c.blocks, parsed.blocks.size()) << c.what;
    }
}

// Keys such as log_id are ignored, and blocks are added in reply order.
TEST(ParseOcrResult, BlocksComeInReplyOrderWithTheirBoxes) {
    const Parsed parsed = Parse("{\"log_id\":7,\"words_result\":[" + Line("第一行", 12, 8, 180, 24) + "," +
                                Line("x", -5, 40, 20, 40) + "," + Line("y", 7, 9, 300, 16) + "]}");
    ASSERT_EQ(OcrParseOutcome::Shown, parsed.outcome);
    ASSERT_EQ(3u, parsed.blocks.size());
    EXPECT_EQ(u"第一行", parsed.blocks[0].m_strText);
    // The box is {left, top, left + width, top + height}: 12 + 180 = 192 and 8 + 24 = 32. A
    // negative left (-5) is kept.
    EXPECT_EQ((uikit::UiRect{12, 8, 192, 32}), parsed.blocks[0].Rect());
    EXPECT_EQ(COcrTextBlock::kStyleOcr, parsed.blocks[0].m_nStyle);
    EXPECT_FALSE(parsed.blocks[0].m_bSingleLine);
    // 20 x 40 is exactly twice as tall, so the block is vertical with a font height of 20. For 300
    // x 16, the font is raised to the minimum 17.
    EXPECT_FALSE(parsed.blocks[1].m_bHorizontal);  // 20 x 40
    EXPECT_EQ(20, parsed.blocks[1].m_nFontHeight);
    EXPECT_EQ(17, parsed.blocks[2].m_nFontHeight);  // 300 x 16
    // Numbers are read with atoi: text after the digits is ignored.
    const Parsed loose = Parse(
        "{\"words_result\":[{\"words\":\"a\",\"location\":{\"left\":\"12px\",\"top\":3.9,\"width\":40,\"height\":20}}]}");
    ASSERT_EQ(1u, loose.blocks.size());
    // "12px" reads as 12, and 3.9 as 3.
    EXPECT_EQ((uikit::UiRect{12, 3, 52, 23}), loose.blocks[0].Rect());
}

// With a translator, the first status reports 0 of the line count, then one status follows per
// line. Every block becomes single-line.
TEST(ParseOcrResult, TranslationModeCountsAndKeepsUntranslatedLines) {
    const Parsed parsed = Parse("{\"words_result\":[" + Line("hello", 0, 0, 100, 20) + "," +
                                    Line("keep", 0, 30, 100, 20) + "," + Line("bye", 0, 60, 100, 20) + "]}",
                                true);
    ASSERT_EQ(OcrParseOutcome::Shown, parsed.outcome);
    const std::vector<std::u16string> statuses = {u"开始翻译：0 / 3", u"已翻译：1 / 3", u"已翻译：2 / 3",
                                                  u"已翻译：3 / 3"};
    EXPECT_EQ(statuses, parsed.statuses);
    ASSERT_EQ(3u, parsed.blocks.size());
    EXPECT_EQ(u"[hello]", parsed.blocks[0].m_strText);
    EXPECT_EQ(u"keep", parsed.blocks[1].m_strText);  // an empty translation keeps the line
    EXPECT_EQ(u"[bye]", parsed.blocks[2].m_strText);
    for (const COcrTextBlock& b : parsed.blocks) {
        EXPECT_TRUE(b.m_bSingleLine);
        EXPECT_EQ(20, b.m_nFontHeight);  // single-line: as tall as the block
    }
}

// abandoned is asked between lines. After the first block is added it returns true, so the second
// line is never added and the outcome is Abandoned.
TEST(ParseOcrResult, StopsBetweenLinesWhenAbandoned) {
    SquareGlyphs measurer;
    OcrBlockMaker maker;
    maker.measurer = &measurer;
    int added = 0;
    OcrParseSink sink;
    sink.addBlock = [&](COcrTextBlock&&) { ++added; };
    sink.abandoned = [&] { return added == 1; };
    EXPECT_EQ(OcrParseOutcome::Abandoned,
              ParseOcrResult("{\"words_result\":[" + Line("a", 0, 0, 9, 9) + "," + Line("b", 0, 0, 9, 9) + "]}",
                             maker, sink));
    EXPECT_EQ(1, added);
}

TEST(DecodeOcrText, Table) {
    struct Case { std::string in; std::u16string out; };
    const Case cases[] = {
        {"plain", u"plain"},
        {"中文", u"中文"},
        {"a\\u003cb\\u003e", u"a<b>"},
        {"\\u201c引\\u201d", u"\u201c引\u201d"},
        {"x\\u2014y\\u2026", u"x\u2014y\u2026"},
        {"\\u0041", u"u0041"},  // other backslash-u sequences are not decoded: the escape resolver drops the backslash
        {"two\\nlines\\r", u"two\nlines\r"},
        {"tab\\there", u"tabthere"},  // only n and r stand for other characters
        {"\\\\", u"\\"},
        {"cut\\", u"cut"},
        {"quote\\\"d", u"quote\"d"},
        {"", u""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.out, DecodeOcrText(c.in)) << c.in;
}

// Three blocks in a 400 x 300 window; the third has empty text, so select-all skips it. The
// closing Refresh consumes the first full repaint.
CResultView ThreeBlocks() {
    SquareGlyphs measurer;
    CResultView view;
    view.SetImage(uikit::PixelImage(400, 300), {0, 0}, 1.0);
    view.PlaceCloseButton(400, 1920);  // top right: 371..400
    const uikit::UiRect boxes[] = {{10, 10, 110, 40}, {10, 50, 110, 80}, {200, 50, 300, 80}};
    const char16_t* texts[] = {u"一", u"二", u""};
    for (int i = 0; i < 3; ++i) {
        COcrTextBlock b;
        b.SetText(nullptr, texts[i], boxes[i].left, boxes[i].top, boxes[i].Width(), boxes[i].Height(), 1, measurer,
                  1.0);
        view.AddBlock(b);
    }
    view.Refresh();
    return view;
}

// The selection flag of each block, in order.
std::vector<bool> Selected(const CResultView& view) {
    std::vector<bool> s;
    for (const COcrTextBlock& b : view.Blocks()) s.push_back(b.m_bSelected);
    return s;
}

// LeftDown returns true when it starts tracking the press. A release at the same point selects
// only the block under it and keeps idle mode rather than rectangle mode.
TEST(OcrViewInput, ClickSelectsTheBlockUnderThePointAndOpensTheMenu) {
    CResultView view = ThreeBlocks();
    COcrViewInput input(view);
    EXPECT_TRUE(input.LeftDown({20, 60}));
    EXPECT_EQ(OcrInputAction::OpenMenu, input.LeftUp({20, 60}));
    EXPECT_EQ((std::vector<bool>{false, true, false}), Selected(view));
    EXPECT_EQ(kSelectIdle, input.Mode());
    // A click on the background clears the selection (the menu still opens).
    input.LeftDown({150, 200});
    EXPECT_EQ(OcrInputAction::OpenMenu, input.LeftUp({150, 200}));
    EXPECT_EQ((std::vector<bool>{false, false, false}), Selected(view));
}

// The band from (110, 0) to (150, 40) shares only x = 110 with block 0 and lies above block 1,
// which starts at y 50, so it overlaps nothing. Move returns true while a band is active, and an
// empty result gives None.
TEST(OcrViewInput, BandSelectsWhatItOverlapsStrictly) {
    CResultView view = ThreeBlocks();
    COcrViewInput input(view);
    input.LeftDown({110, 0});  // touching block 0's right edge only ...
    EXPECT_TRUE(input.Move({150, 45}));
    ASSERT_NE(nullptr, input.Band());
    EXPECT_EQ(OcrInputAction::None, input.LeftUp({150, 40}));  // ... selects nothing
    EXPECT_EQ((std::vector<bool>{false, false, false}), Selected(view));
    EXPECT_EQ(kSelectIdle, input.Mode());

    // The band from (0, 0) to (250, 55) overlaps all three blocks. Selection is the union of the
    // selected blocks' boxes, not the band.
    input.LeftDown({0, 0});
    EXPECT_EQ(OcrInputAction::OpenMenu, input.LeftUp({250, 55}));
    EXPECT_EQ((std::vector<bool>{true, true, true}), Selected(view));
    EXPECT_EQ(kSelectRect, input.Mode());
    EXPECT_EQ((uikit::UiRect{10, 10, 300, 80}), input.Selection());
    // Right click inside the selection opens the menu; outside does nothing.
    EXPECT_EQ(OcrInputAction::OpenMenu, input.RightUp({150, 60}));
    EXPECT_EQ(OcrInputAction::None, input.RightUp({350, 200}));
    // A press inside clears it; no band starts.
    EXPECT_FALSE(input.LeftDown({150, 60}));
    EXPECT_EQ(kSelectIdle, input.Mode());
    EXPECT_EQ((std::vector<bool>{false, false, false}), Selected(view));
    EXPECT_EQ(OcrInputAction::None, input.LeftUp({150, 60}));
}

// Without a rectangle selection, a right release selects just the block under the point and opens
// the menu.
TEST(OcrViewInput, RightClickOutsideASelectionRectangle) {
    CResultView view = ThreeBlocks();
    COcrViewInput input(view);
    EXPECT_EQ(OcrInputAction::OpenMenu, input.RightUp({20, 20}));
    EXPECT_EQ((std::vector<bool>{true, false, false}), Selected(view));
    EXPECT_EQ(OcrInputAction::None, input.RightUp({390, 290}));  // nothing there: cleared
    EXPECT_EQ((std::vector<bool>{false, false, false}), Selected(view));
}

// Leave finishes the band as a release would. (0, 45) to (50, 70) overlaps only block 1, and
// rectangle mode stays, but no menu is asked for; the later LeftUp does nothing.
TEST(OcrViewInput, LeavingEndsABandWithoutTheMenu) {
    CResultView view = ThreeBlocks();
    COcrViewInput input(view);
    input.LeftDown({0, 45});
    input.Move({50, 70});
    input.Leave();
    EXPECT_EQ((std::vector<bool>{false, true, false}), Selected(view));
    EXPECT_EQ(kSelectRect, input.Mode());
    EXPECT_EQ(OcrInputAction::None, input.LeftUp({50, 70}));
}

// Hover makes the block under the point, or the close button, the hot element.
TEST(OcrViewInput, HoverAndTheCloseButton) {
    CResultView view = ThreeBlocks();
    COcrViewInput input(view);
    input.Move({20, 20});
    EXPECT_EQ(0, view.HotElement());
    input.Move({380, 10});
    EXPECT_EQ(kHotClose, view.HotElement());
    input.SetBusy(true);
    input.Move({20, 20});
    EXPECT_EQ(kHotNone, view.HotElement());  // nothing while the worker runs
    EXPECT_FALSE(input.LeftDown({20, 20}));
    EXPECT_EQ(OcrInputAction::None, input.LeftUp({20, 20}));
    EXPECT_EQ(OcrInputAction::None, input.RightUp({20, 20}));
    // The close button works, but refuses while the worker runs.
    input.LeftDown({380, 10});
    EXPECT_EQ(OcrInputAction::BusyToast, input.LeftUp({380, 10}));
    input.SetBusy(false);
    input.LeftDown({380, 10});
    EXPECT_EQ(OcrInputAction::None, input.LeftUp({300, 200}));  // released elsewhere
    // Closing needs both the press and the release on the button; (385, 15) still lies within
    // 371..400 by 0..29.
    input.LeftDown({380, 10});
    EXPECT_EQ(OcrInputAction::Close, input.LeftUp({385, 15}));
}

// SelectAll selects only blocks with text and returns them joined by CRLF. The selection rectangle
// is the union of those two boxes.
TEST(OcrViewInput, SelectAllJoinsTheLinesWithText) {
    CResultView view = ThreeBlocks();
    COcrViewInput input(view);
    EXPECT_EQ(u"一\r\n二", input.SelectAll());
    EXPECT_EQ((std::vector<bool>{true, true, false}), Selected(view));
    EXPECT_EQ((uikit::UiRect{10, 10, 110, 80}), input.Selection());
    EXPECT_EQ(kSelectRect, input.Mode());
    EXPECT_EQ(u"一\r\n二", JoinSelected(view.Blocks(), u"\r\n"));
}

// Sample(ctrl, c) returns true only when both keys are held after a sample where they were not
// both held. The fifth sample copies again after C was released, and the seventh after Ctrl was.
TEST(CtrlCWatcher, CopiesOnTheEdgeOnly) {
    CCtrlCWatcher w;
    // Ctrl held, C pressed twice: two copies. Both held down: one.
    const bool samples[][2] = {{true, false}, {true, true}, {true, true}, {true, false}, {true, true},
                               {false, true}, {true, true}, {false, false}};
    const bool expected[] = {false, true, false, false, true, false, true, false};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(expected[i], w.Sample(samples[i][0], samples[i][1])) << i;
}

// .txt is appended unless the name already ends in exactly .txt or .TXT; mixed case such as .Txt,
// or another extension, gets it appended.
TEST(SaveToText, NamesAndContents) {
    EXPECT_EQ(u"Ocr.txt", TextFileName(u"Ocr"));
    EXPECT_EQ(u"a.TXT", TextFileName(u"a.TXT"));
    EXPECT_EQ(u"a.txt", TextFileName(u"a.txt"));
    EXPECT_EQ(u"a.text.txt", TextFileName(u"a.text"));
    EXPECT_EQ(u"a.Txt.txt", TextFileName(u"a.Txt"));
    // Each block's text is written followed by CRLF, so the empty middle block leaves a blank
    // line.
    std::vector<COcrTextBlock> blocks(3);
    blocks[0].m_strText = u"第一行";
    blocks[2].m_strText = u"abc";
    // The text is converted by KoCString2string rather than written as UTF-16; the next check pins
    // the resulting bytes literally.
    EXPECT_EQ(KoChar::KoCString2string(u"第一行") + "\r\n\r\nabc\r\n", TextFileContents(blocks));
    EXPECT_EQ(std::string("\xB5\xDA\xD2\xBB\xD0\xD0\r\n\r\nabc\r\n"), TextFileContents(blocks));
}

}  // namespace
