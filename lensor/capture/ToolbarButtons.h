#pragma once
// The 17 toolbar buttons, left to right.

#include <array>

namespace capture {

enum class ButtonAction { Tool, Undo, Recognize, Preview, Save, Cancel, Finish };

struct ToolbarButton {
    int id;                   // command id; tools number their option ids upwards from it
    const char16_t* tooltip;
    int icon;                 // PNG resource at scale 1
    int scaledIcon;           // PNG resource resized when the scaled icon size is not 19
    ButtonAction action;
    int argument;             // tool type for Tool, recognition kind for Recognize
};

constexpr int kButtonCount = 17;
constexpr int kNoHover = 10086;
constexpr int kNoTool = 7;

extern const std::array<ToolbarButton, kButtonCount> kToolbarButtons;

// Button indexes in the order a hover tests them.
extern const std::array<int, kButtonCount> kHoverOrder;

// The index of the button with this id, or -1.
int ButtonIndexOfId(int id);

}  // namespace capture
