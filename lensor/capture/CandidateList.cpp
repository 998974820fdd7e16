/*
 * Collects window rectangles for snapping the selection. Each exclusive rectangle is made
 * inclusive, clipped to the screen and shifted to the screen's origin. A top-level window that the
 * windows above it hide entirely is dropped, and duplicate rectangles are skipped. Order moves
 * containing rectangles forward, and Detect picks the smallest rectangle holding the cursor, with
 * the first record as fallback.
 */
#include "CandidateList.h"

#include <utility>

namespace capture {

namespace {

Region Inclusive(const Region& exclusive) {
    // Example: exclusive {0, 0, 100, 50} becomes inclusive {0, 0, 99, 49}.
    return {exclusive.left, exclusive.top, exclusive.right - 1, exclusive.bottom - 1};
}

// The parts of piece that cover leaves visible (at most four).
void Subtract(const Region& piece, const Region& cover, std::vector<Region>& out) {
    const Region hit = piece.Intersect(cover);
    if (hit.Empty()) {
        out.push_back(piece);
        return;
    }
    // The top and bottom bands span the piece's full width. The left and right bands take only the
    // hit's rows, so the pieces never overlap.
    if (piece.top < hit.top) out.push_back({piece.left, piece.top, piece.right, hit.top - 1});
    if (hit.bottom < piece.bottom) out.push_back({piece.left, hit.bottom + 1, piece.right, piece.bottom});
    if (piece.left < hit.left) out.push_back({piece.left, hit.top, hit.left - 1, hit.bottom});
    if (hit.right < piece.right) out.push_back({hit.right + 1, hit.top, piece.right, hit.bottom});
}

}  // namespace

bool IsCovered(const Region& rect, const std::vector<Region>& covers) {
    std::vector<Region> visible{rect};
    for (const Region& cover : covers) {
        std::vector<Region> next;
        for (const Region& piece : visible) Subtract(piece, cover, next);
        visible = std::move(next);
        // The check stops as soon as nothing is left visible.
        if (visible.empty()) return true;
    }
    return visible.empty();
}

CCandidateList::CCandidateList(const Region& screen) : m_screen(screen) {
    // The first record is the whole screen at origin (0, 0) with window 0, and Detect falls back
    // to it.
    m_records.push_back({0, screen.Offset(-screen.left, -screen.top)});
}

Region CCandidateList::ToWindow(const Region& rectExclusive) const {
    return Inclusive(rectExclusive).Intersect(m_screen).Offset(-m_screen.left, -m_screen.top);
}

bool CCandidateList::HasRect(const Region& rect) const {
    for (const Candidate& c : m_records)
        if (c.rect == rect) return true;
    return false;
}

void CCandidateList::AddTopLevel(std::uintptr_t window, const Region& rectExclusive,
                                 const std::vector<Region>& aboveExclusive) {
    const Region rect = ToWindow(rectExclusive);
    if (rect.Empty()) return;
    std::vector<Region> covers;
    covers.reserve(aboveExclusive.size());
    for (const Region& above : aboveExclusive) covers.push_back(ToWindow(above));
    if (IsCovered(rect, covers)) return;
    for (Candidate& c : m_records) {
        if (c.rect == rect) {
            // A rectangle already listed keeps its first window. Only a record with window 0, such
            // as the screen's, takes the new one.
            if (c.window == 0) c.window = window;
            return;
        }
    }
    m_records.push_back({window, rect});
}

void CCandidateList::AddChild(std::uintptr_t window, const Region& rectExclusive) {
    const Region rect = ToWindow(rectExclusive);
    if (rect.Empty() || HasRect(rect)) return;
    m_records.push_back({window, rect});
}

void CCandidateList::Order() {
    // Whenever a later record contains the one at i, the two are swapped, which moves containers
    // ahead of records they hold.
    for (size_t i = 0; i < m_records.size(); ++i)
        for (size_t k = i + 1; k < m_records.size(); ++k)
            if (m_records[k].rect.Contains(m_records[i].rect)) std::swap(m_records[i], m_records[k]);
}

Region CCandidateList::Detect(Point cursor) const {
    Region best = m_records.front().rect;
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        const Region& r = it->rect;
        // Walking backwards with <= means that among rectangles of equal size holding the cursor,
        // the earliest record wins. A window of 200 by 100 under the cursor beats the screen.
        if (r.Contains(cursor) && r.Width() <= best.Width() && r.Height() <= best.Height()) best = r;
    }
    return best;
}

}  // namespace capture
