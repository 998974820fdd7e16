#pragma once
// The rectangles that a hover can highlight and a click can take: the whole
// screen, the visible top-level windows and their visible controls.
//
// The platform side enumerates windows and feeds them in; everything here is
// in window coordinates of the overlay. Windows report screen coordinates, so
// the list shifts them by the virtual screen's origin (which is negative when
// a monitor sits left of or above the primary one).

#include <cstdint>
#include <vector>

#include "CaptureGeometry.h"

namespace capture {

struct Candidate {
    std::uintptr_t window = 0;  // 0: no window (the screen record)
    Region rect;                // window coordinates, inclusive
};

class CCandidateList {
public:
    // screen: the virtual screen in screen coordinates, inclusive.
    explicit CCandidateList(const Region& screen);

    // A top-level window in z-order, top first. rect is its window rectangle
    // in screen coordinates with right and bottom exclusive (as Windows gives
    // it); above holds the same kind of rectangles of every visible window
    // above it, used to skip windows that are completely covered.
    void AddTopLevel(std::uintptr_t window, const Region& rectExclusive, const std::vector<Region>& aboveExclusive);
    // A control inside one of the recorded windows, screen coordinates, exclusive.
    void AddChild(std::uintptr_t window, const Region& rectExclusive);
    // Puts every rectangle before the rectangles it contains.
    void Order();

    // The smallest record under the cursor, the whole screen when nothing else matches.
    Region Detect(Point cursor) const;

    const std::vector<Candidate>& Records() const { return m_records; }

private:
    Region ToWindow(const Region& rectExclusive) const;
    bool HasRect(const Region& rect) const;

    Region m_screen;  // screen coordinates
    std::vector<Candidate> m_records;
};

// True when the union of covers hides every pixel of rect (all inclusive).
bool IsCovered(const Region& rect, const std::vector<Region>& covers);

}  // namespace capture
