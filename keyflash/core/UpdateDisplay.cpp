/*
 * Holds the window's shown state under one mutex. Each setter updates one part and raises its
 * changed flag. The repaint side takes a copy with Read and consumes the flags with TakeChanges.
 */
#include "UpdateDisplay.h"

#include <algorithm>
#include <climits>

UpdateDisplay::UpdateDisplay(const uikit::UiRect& track, const uikit::UiRect& emptyFill)
{
    // The starting text matches percent 0, so a first SetProgress(0) changes nothing and raises no
    // flag.
    m_state.percentText = u"0%";
    m_state.track = track;
    m_state.fill = emptyFill;
}

void UpdateDisplay::SetStatus(const std::u16string& text, bool ok)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_state.status = text;
    m_state.statusOk = ok;
    // The status flag is raised even when the text is unchanged, unlike in SetProgress.
    m_changes.status = true;
}

void UpdateDisplay::SetProgress(int percent)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (percent == m_state.percent)
        return;
    m_state.percent = percent;
    const std::string digits = std::to_string(percent);
    m_state.percentText = std::u16string(digits.begin(), digits.end()) + u"%";
    m_changes.percent = true;
    // Wide enough for any value the library may report.
    const long long width = static_cast<long long>(m_state.track.Width()) * percent / 100;
    // Only the right edge moves, clamped to the int range; the left edge stays at the track's
    // left.
    m_state.fill.right = static_cast<int>(std::clamp<long long>(m_state.fill.left + width, INT_MIN, INT_MAX));
    m_changes.bar = true;
}

UpdateDisplay::State UpdateDisplay::Read() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_state;
}

UpdateDisplay::Changes UpdateDisplay::TakeChanges()
{
    std::lock_guard<std::mutex> hold(m_lock);
    const Changes changes = m_changes;
    // The copy and the clearing happen under one lock, so a change made by a writer cannot fall
    // between them and be lost.
    m_changes = Changes{};
    return changes;
}
