/*
 * Holds the toolbar's button table and its hover-test order, and finds a button's index from its
 * command id.
 */
#include "ToolbarButtons.h"

namespace capture {

// Tool ids are spaced 100 apart, leaving room for the option ids each tool numbers upwards from
// its own id. All 17 ids are distinct.
const std::array<ToolbarButton, kButtonCount> kToolbarButtons = {{
    {200, u"画方框", 390, 790, ButtonAction::Tool, 0},
    {300, u"画椭圆", 388, 788, ButtonAction::Tool, 1},
    {400, u"画箭头", 387, 787, ButtonAction::Tool, 2},
    {500, u"画直线", 389, 789, ButtonAction::Tool, 3},
    {600, u"画曲线", 393, 793, ButtonAction::Tool, 4},
    {800, u"马赛克", 400, 800, ButtonAction::Tool, 5},
    {700, u"添加文字", 394, 794, ButtonAction::Tool, 6},
    {4, u"撤销上次画图", 391, 791, ButtonAction::Undo, 0},
    {101, u"印刷体识别", 395, 795, ButtonAction::Recognize, 0},
    {102, u"翻译", 397, 797, ButtonAction::Recognize, 7},
    {103, u"数字识别", 398, 798, ButtonAction::Recognize, 2},
    {104, u"手写体识别", 396, 796, ButtonAction::Recognize, 1},
    {105, u"速算识别", 399, 799, ButtonAction::Recognize, 3},
    {3, u"截图预览", 392, 792, ButtonAction::Preview, 0},
    {2, u"保存", 385, 785, ButtonAction::Save, 0},
    {1, u"退出截图", 380, 780, ButtonAction::Cancel, 0},
    {0, u"完成", 384, 784, ButtonAction::Finish, 0},
}};

// Each index from 0 to 16 appears exactly once.
const std::array<int, kButtonCount> kHoverOrder = {16, 15, 14, 13, 8, 9, 10, 11, 12, 7, 3, 2, 1, 0, 4, 5, 6};

int ButtonIndexOfId(int id) {
    // A linear scan that returns the first match; since the ids are distinct, that is the only
    // match.
    for (int i = 0; i < kButtonCount; ++i)
        if (kToolbarButtons[i].id == id) return i;
    return -1;
}

}  // namespace capture
