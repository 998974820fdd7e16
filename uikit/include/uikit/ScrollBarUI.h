#pragma once
// The geometry of the list's vertical scroll bar: a capsule thumb in a
// column beside the rows, sized by how much of the list is visible.

#include "uikit/Geometry.h"

namespace uikit {

class ScrollBarUI {
public:
    enum Part { kTrack = 0, kThumb = 1, kNoPart = 2 };
    enum Direction { kUp = 0, kNoDirection = 1, kDown = 2 };

    // column: the bar's rectangle (its height is the track); minThumb in pixels.
    void Layout(const UiRect& column, int visibleLength, int minThumb);
    // A new total length: the thumb is sized again and put at the track's top.
    void SetTotal(int total);
    // Puts the thumb where the position (in pixels) shows it.
    void MoveTo(int position);
    // The position that a thumb top shows, rounded, within 0..total - visible.
    int PositionOfThumbTop(int top) const;
    // Moves the thumb top within the track.
    void SetThumbTop(int top);

    Part PartAt(UiPoint p) const;
    const UiRect& Column() const { return m_column; }
    UiRect Thumb() const { return {m_column.left, m_nThumbTop, m_column.right, m_nThumbTop + m_nThumbLength}; }
    int ThumbLength() const { return m_nThumbLength; }
    int HalfWidth() const { return (m_column.Width() + 1) / 2; }
    bool Shown() const { return m_bShown; }
    bool MinimumLength() const { return m_bMinimum; }
    int MaxPosition() const { return m_nTotal > m_nVisible ? m_nTotal - m_nVisible : 0; }

    // The capsule's pieces: the top cap, the middle strip and the bottom cap.
    void ThumbPieces(UiRect& topCap, UiRect& middle, UiRect& bottomCap) const;

private:
    int TrackTop() const { return m_column.top; }
    int TrackLength() const { return m_column.Height(); }

    UiRect m_column;
    int m_nVisible = 0;
    int m_nTotal = 0;
    int m_nMinThumb = 19;
    int m_nThumbTop = 0;
    int m_nThumbLength = 0;
    bool m_bMinimum = false;
    bool m_bShown = false;
};

}  // namespace uikit
