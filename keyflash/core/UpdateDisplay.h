#pragma once
// What Keyflash's window shows of the update: the status line, the large
// percentage and the bar. The worker thread and the download's progress
// write it, the UI thread's repaint timer reads it; a lock keeps a text
// from being read while it is replaced. Each part carries a changed flag,
// so that the timer repaints only what changed.

#include <mutex>
#include <string>

#include "uikit/Geometry.h"

class UpdateDisplay {
public:
    UpdateDisplay(const uikit::UiRect& track, const uikit::UiRect& emptyFill);

    void SetStatus(const std::u16string& text, bool ok);
    // Nothing happens for the current value. Otherwise the text becomes
    // "<percent>%" and the fill track width * percent / 100 wide, truncated
    // toward zero; the value is not clamped (the vendor library's is shown
    // as it comes).
    void SetProgress(int percent);

    struct State {
        std::u16string status;
        bool statusOk = true;
        std::u16string percentText;
        int percent = 0;
        uikit::UiRect track, fill;
    };
    State Read() const;

    struct Changes {
        bool status = false, percent = false, bar = false;
        bool Any() const { return status || percent || bar; }
    };
    // What changed since the last call; the flags are cleared.
    Changes TakeChanges();

private:
    mutable std::mutex m_lock;
    State m_state;
    Changes m_changes;
};
