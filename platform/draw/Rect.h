#pragma once

#include "platform/draw/Point.h"
#include "platform/draw/Size.h"

#include <algorithm>

namespace platform {

// A half-open rectangle: left and top lie inside, right and bottom outside. A rectangle with
// right <= left or bottom <= top is empty and covers no pixel.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect fromSize(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point topLeft() const { return {left, top}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    constexpr bool contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // Empty (all zero) when the two do not overlap.
    constexpr Rect intersected(const Rect& other) const {
        Rect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
               std::min(bottom, other.bottom)};
        return r.isEmpty() ? Rect{} : r;
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr Rect united(const Rect& other) const {
        if (isEmpty())
            return other;
        if (other.isEmpty())
            return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    constexpr Rect translated(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    // Grows by dx on the left and right and dy on the top and bottom; negative values shrink.
    constexpr Rect inflated(int dx, int dy) const {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace platform
