/*
 * Turns mouse events on the OCR result view into block selections and actions for the window to
 * carry out. A left drag builds a rubber band from m_start. Releasing it, or leaving the window
 * mid-drag, selects the blocks the band overlaps and moves to kSelectRect with their union as
 * m_rcSelection. Every selection change marks blocks dirty or asks m_view for a full repaint, and
 * the view's next refresh draws it. Free helpers build the text-file name and contents for saving.
 */
#include "OcrViewInput.h"

#include <algorithm>
#include <functional>

#include "KoCommon/KoChar.h"

namespace recognize {

// Normalises the corners in either order, e.g. (30,10) and (5,40) give {5,10,30,40}; equal points
// give a zero-size rectangle.
uikit::UiRect BandBetween(uikit::UiPoint a, uikit::UiPoint b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

void COcrViewInput::ClearSelection() {
    // Only blocks whose state changes are marked dirty, so an empty selection adds no damage.
    for (COcrTextBlock& block : m_view.Blocks())
        if (block.m_bSelected) {
            block.m_bSelected = false;
            block.m_bDirty = true;
        }
    if (m_nMode == kSelectRect) m_view.RequestFullRepaint();
    m_nMode = kSelectIdle;
    m_rcSelection = {};
}

void COcrViewInput::Select(int index) {
    // No bounds check: callers pass an index from the block list or a non-negative BlockAt result.
    COcrTextBlock& block = m_view.Blocks()[static_cast<std::size_t>(index)];
    if (!block.m_bSelected) {
        block.m_bSelected = true;
        block.m_bDirty = true;
    }
}

bool COcrViewInput::SelectWhere(const std::function<bool(const COcrTextBlock&)>& pick) {
    bool any = false;
    // Seeded by the first picked block, then grown, e.g. {0,0,10,10} and {20,5,30,40} give
    // {0,0,30,40}.
    uikit::UiRect all;
    for (std::size_t i = 0; i < m_view.Blocks().size(); ++i) {
        const COcrTextBlock& block = m_view.Blocks()[i];
        if (!pick(block)) continue;
        Select(static_cast<int>(i));
        const uikit::UiRect& r = block.Rect();
        all = any ? uikit::UiRect{std::min(all.left, r.left), std::min(all.top, r.top), std::max(all.right, r.right),
                                  std::max(all.bottom, r.bottom)}
                  : r;
        any = true;
    }
    // With no pick, mode and rectangle are left as they were, so callers clear first.
    if (any) {
        m_nMode = kSelectRect;
        m_rcSelection = all;
    }
    return any;
}

bool COcrViewInput::SelectOverlapping(const uikit::UiRect& band) {
    // Clears even when the band is empty, dropping any earlier selection.
    ClearSelection();
    if (band.IsEmpty()) return false;  // a point or a line overlaps nothing
    return SelectWhere([&band](const COcrTextBlock& block) { return block.Overlaps(band); });
}

bool COcrViewInput::LeftDown(uikit::UiPoint p) {
    // A press on the close button only arms it; LeftUp decides, and no capture is needed.
    if (m_view.CloseButton().Contains(p)) {
        m_bCloseArmed = true;
        return false;
    }
    m_bCloseArmed = false;
    if (Ignored()) return false;
    // A click inside the committed selection dismisses it instead of starting a new band.
    if (m_nMode == kSelectRect && m_rcSelection.Contains(p)) {
        ClearSelection();
        return false;
    }
    m_nMode = kSelectDragging;
    m_start = p;
    m_rcSelection = BandBetween(p, p);
    m_view.SetHotElement(kHotNone);
    return true;
}

OcrInputAction COcrViewInput::LeftUp(uikit::UiPoint p) {
    if (m_bCloseArmed) {
        m_bCloseArmed = false;
        // Closes only when released over the button; while busy the window stays and only a toast
        // is asked for.
        if (m_view.CloseButton().Contains(p)) return m_bBusy ? OcrInputAction::BusyToast : OcrInputAction::Close;
        return OcrInputAction::None;
    }
    if (Ignored() || m_nMode != kSelectDragging) return OcrInputAction::None;
    const uikit::UiRect band = BandBetween(m_start, p);
    m_view.RequestFullRepaint();  // the band goes
    // A click without movement selects the block under the point, if any, and opens the menu even
    // over empty space; mode stays idle.
    if (band.IsEmpty()) {
        ClearSelection();
        const int hit = m_view.BlockAt(p);
        if (hit >= 0) Select(hit);
        return OcrInputAction::OpenMenu;
    }
    if (SelectOverlapping(band)) return OcrInputAction::OpenMenu;
    ClearSelection();
    return OcrInputAction::None;
}

OcrInputAction COcrViewInput::RightUp(uikit::UiPoint p) {
    // Right clicks inside a committed rectangle keep that selection; elsewhere they select just
    // the block under the point.
    if (Ignored() || m_nMode == kSelectDragging) return OcrInputAction::None;
    if (m_nMode == kSelectRect) return m_rcSelection.Contains(p) ? OcrInputAction::OpenMenu : OcrInputAction::None;
    ClearSelection();
    const int hit = m_view.BlockAt(p);
    if (hit < 0) return OcrInputAction::None;
    Select(hit);
    return OcrInputAction::OpenMenu;
}

bool COcrViewInput::Move(uikit::UiPoint p) {
    // The close button's hover wins over every other state, even while busy or dragging.
    if (m_view.CloseButton().Contains(p)) {
        m_view.SetHotElement(kHotClose);
        return false;
    }
    if (m_bBusy) {
        m_view.SetHotElement(kHotNone);
        return false;
    }
    if (m_nMode == kSelectDragging) {
        m_view.SetHotElement(kHotNone);
        const uikit::UiRect band = BandBetween(m_start, p);
        // Returning true only on a real change avoids a full repaint for every move event.
        if (band == m_rcSelection) return false;
        m_rcSelection = band;
        m_view.RequestFullRepaint();
        return true;
    }
    if (m_nMode == kSelectRect) {
        m_view.SetHotElement(kHotNone);
        return false;
    }
    m_view.SetHotElement(m_view.BlockAt(p));
    return false;
}

void COcrViewInput::Leave() {
    m_view.SetHotElement(kHotNone);
    m_bCloseArmed = false;
    if (m_nMode != kSelectDragging) return;
    // Copied, because SelectOverlapping's ClearSelection zeroes m_rcSelection, and a reference
    // would then test an empty band.
    const uikit::UiRect band = m_rcSelection;
    m_view.RequestFullRepaint();
    if (!SelectOverlapping(band)) ClearSelection();
}

std::u16string COcrViewInput::SelectAll() {
    ClearSelection();
    // Blocks with empty text are skipped, so they are neither selected nor joined.
    if (SelectWhere([](const COcrTextBlock& block) { return !block.m_strText.empty(); })) m_view.RequestFullRepaint();
    return JoinSelected(m_view.Blocks(), u"\r\n");
}

std::u16string TextFileName(const std::u16string& chosen) {
    const auto endsWith = [&chosen](const std::u16string& tail) {
        return chosen.size() >= tail.size() && chosen.compare(chosen.size() - tail.size(), tail.size(), tail) == 0;
    };
    // Case-sensitive: "a.Txt" becomes "a.Txt.txt", and an empty name becomes ".txt".
    return endsWith(u".txt") || endsWith(u".TXT") ? chosen : chosen + u".txt";
}

std::string TextFileContents(const std::vector<COcrTextBlock>& blocks) {
    std::vector<std::u16string> texts;
    for (const COcrTextBlock& block : blocks) texts.push_back(block.m_strText);
    return TextFileContents(texts);
}

std::string TextFileContents(const std::vector<std::u16string>& texts) {
    std::string contents;
    // Every text gets its own line, including empty ones; no texts give an empty string.
    for (const std::u16string& text : texts) contents += KoChar::KoCString2string(text) + "\r\n";
    return contents;
}

}  // namespace recognize
