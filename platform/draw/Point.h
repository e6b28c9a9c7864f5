#pragma once

namespace platform {

struct Point {
    int x = 0;
    int y = 0;

    constexpr Point translated(int dx, int dy) const { return {x + dx, y + dy}; }
    constexpr bool operator==(const Point&) const = default;
};

} // namespace platform
