#pragma once
// Plain geometry of the capture overlay, in window coordinates.
//
// Two rectangle shapes on purpose: a Region is what the user selects and
// keeps right and bottom inclusive (its image is right - left + 1 wide);
// a Box is something drawn (x, y, width, height). Keeping them apart stops
// off-by-one mix-ups between the two conventions.

#include <algorithm>

#include "uikit/Geometry.h"

namespace capture {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }
};

struct Region {
    int left = 0;
    int top = 0;
    int right = -1;   // inclusive
    int bottom = -1;  // inclusive

    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
    bool Empty() const { return right < left || bottom < top; }
    bool Contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool Contains(const Region& o) const {
        return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
    }
    Region Intersect(const Region& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    Region Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    bool operator==(const Region& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const Region& o) const { return !(*this == o); }

    // The rectangle spanned by two corner points, whatever their order.
    static Region Spanned(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
};

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }    // exclusive
    int Bottom() const { return y + height; }  // exclusive
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    bool operator==(const Box& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
    bool operator!=(const Box& o) const { return !(*this == o); }

    static Box Of(const Region& r) { return {r.left, r.top, r.Width(), r.Height()}; }
    uikit::UiRect Rect() const { return {x, y, x + width, y + height}; }
};

struct Size {
    int width = 0;
    int height = 0;
};

}  // namespace capture
