#pragma once
// Plain geometry shared by the portable layout code and the window glue.

namespace uikit {

struct UiPoint {
    int x = 0;
    int y = 0;
};

struct UiSize {
    int width = 0;
    int height = 0;
};

// Right and bottom are exclusive, as in Win32 RECT.
struct UiRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(UiPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool operator==(const UiRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const UiRect& o) const { return !(*this == o); }
};

inline UiRect Intersect(const UiRect& a, const UiRect& b) {
    UiRect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
             a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    if (r.IsEmpty()) return UiRect{};
    return r;
}

}  // namespace uikit
