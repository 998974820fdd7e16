#pragma once
// The OCR window's mouse and keyboard rules over the shared
// display state: selection modes, the rubber band with strict overlap,
// clicks, right clicks, leaving, the close button, select-all, and the
// Ctrl+C watcher. Portable; the window turns the answers into menus,
// toasts, the clipboard and closing.

#include <functional>
#include <string>

#include "ResultView.h"
#include "uikit/Geometry.h"

namespace recognize {

enum class OcrInputAction {
    None,
    OpenMenu,   // open the popup menu at the cursor
    Close,      // CloseView
    BusyToast,  // the worker runs: toast "正在图片识别...", the window stays
};

enum OcrSelectMode { kSelectIdle = 0, kSelectDragging = 1, kSelectRect = 2 };

class COcrViewInput {
public:
    explicit COcrViewInput(CResultView& view) : m_view(view) {}

    // The worker runs: every mouse rule but the close button's is off.
    void SetBusy(bool busy) { m_bBusy = busy; }
    bool Busy() const { return m_bBusy; }

    int Mode() const { return m_nMode; }
    const uikit::UiRect& Selection() const { return m_rcSelection; }
    // The rubber band while one is dragged, else null.
    const uikit::UiRect* Band() const { return m_nMode == kSelectDragging ? &m_rcSelection : nullptr; }
    bool CloseArmed() const { return m_bCloseArmed; }

    // Return true when the window should capture the mouse (a band started).
    bool LeftDown(uikit::UiPoint p);
    OcrInputAction LeftUp(uikit::UiPoint p);
    OcrInputAction RightUp(uikit::UiPoint p);
    // Sets the hot element. True when the band changed (a full repaint).
    bool Move(uikit::UiPoint p);
    // The mouse left the window or the window lost activation: a pending
    // band selects what it overlaps (no menu); the hot element goes.
    void Leave();

    void ClearSelection();
    // Marks every block with text selected and makes their union the
    // selection rectangle; the texts joined with "\r\n".
    std::u16string SelectAll();

private:
    bool Ignored() const { return m_bBusy || m_view.Blocks().empty(); }
    void Select(int index);
    // Selects the blocks picked; their union becomes the selection rectangle.
    bool SelectWhere(const std::function<bool(const COcrTextBlock&)>& pick);
    // Selects every block overlapping the band; true when any.
    bool SelectOverlapping(const uikit::UiRect& band);
    void EndBand(uikit::UiPoint p);

    CResultView& m_view;
    bool m_bBusy = false;
    bool m_bCloseArmed = false;
    int m_nMode = kSelectIdle;
    uikit::UiPoint m_start;
    uikit::UiRect m_rcSelection;
};

// The rectangle between two points (the band), right and bottom exclusive
// of neither: a click gives an empty rectangle.
uikit::UiRect BandBetween(uikit::UiPoint a, uikit::UiPoint b);

// Timer 8: copies when Ctrl and C go from not both held to both held.
class CCtrlCWatcher {
public:
    // True when this sample should copy.
    bool Sample(bool ctrlDown, bool cDown) {
        const bool both = ctrlDown && cDown;
        const bool copy = both && m_bCtrlCUp;
        m_bCtrlCUp = !both;
        return copy;
    }

private:
    bool m_bCtrlCUp = true;
};

// SaveToText: the chosen name with ".txt" appended unless it ends in ".txt" or ".TXT".
std::u16string TextFileName(const std::u16string& chosen);
// Every block's text (all blocks) in code page 936, each followed by a line
// break as a text-mode "%s\n" writes it on Windows ("\r\n").
std::string TextFileContents(const std::vector<COcrTextBlock>& blocks);
// The same for plain texts (the quick-calculation list's rows).
std::string TextFileContents(const std::vector<std::u16string>& texts);

}  // namespace recognize
