/*
 * Decides whether a selection may go to recognition, and builds the save dialog's default name,
 * the .png path and its folder from plain strings.
 */
#include "CaptureEndings.h"

namespace capture {

namespace {
constexpr int kMinSide = 20;
constexpr int kMaxSide = 4096;
}  // namespace

// The checks run in order and the first failing one decides: offline, then too short, too narrow,
// too wide, too tall. A side of 4096 passes and 4097 is refused.
const char16_t* RecognitionRefusal(bool online, const Region& selection) {
    if (!online) return u"您目前处于断网状态，无法图片文字识别";
    if (selection.Height() < kMinSide) return u"图片高度不够";
    if (selection.Width() < kMinSide) return u"图片宽度不够";
    if (selection.Width() > kMaxSide) return u"图片宽度超过4096";
    if (selection.Height() > kMaxSide) return u"图片高度超过4096";
    return nullptr;
}

std::u16string DefaultSaveName(const std::string& time14) {
    std::u16string name = u"AiShot";
    name.append(time14.begin(), time14.end());
    return name;
}

std::u16string PngPath(const std::u16string& chosen) {
    const std::u16string tail = chosen.size() >= 4 ? chosen.substr(chosen.size() - 4) : std::u16string();
    if (tail == u".png" || tail == u".PNG") return chosen;
    return chosen + u".png";
}

std::u16string FolderOf(const std::u16string& path) {
    // Either separator counts: "C:\\dir\\a.png" gives "C:\\dir\\", and "a.png" gives an empty
    // string.
    const size_t slash = path.find_last_of(u"\\/");
    return slash == std::u16string::npos ? std::u16string() : path.substr(0, slash + 1);
}

}  // namespace capture
