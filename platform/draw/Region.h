#pragma once

#include "platform/draw/Bitmap.h"
#include "platform/draw/Rect.h"

#include <span>
#include <vector>

namespace platform {

// A set of pixels kept as horizontal bands: each band covers rows [top, bottom) and holds
// sorted, disjoint, non-touching spans [left, right). Bands are sorted, do not overlap, and
// two touching bands never hold the same spans, so equal sets compare equal.
class Region {
public:
    struct Span {
        int left = 0;
        int right = 0;
        bool operator==(const Span&) const = default;
    };
    struct Band {
        int top = 0;
        int bottom = 0;
        std::vector<Span> spans;
        bool operator==(const Band&) const = default;
    };

    Region() = default;
    explicit Region(const Rect& rect);
    // The union of one rectangle per horizontal run of pixels that are not pure white; an
    // all-white (or empty) mask gives an empty region.
    static Region fromMask(const Bitmap& mask);

    bool isEmpty() const { return m_bands.empty(); }
    bool contains(Point p) const;
    Rect bounds() const;
    // The spans covering row y, left to right (empty outside the region).
    std::span<const Span> spansAt(int y) const;
    std::span<const Band> bands() const { return m_bands; }
    // The region as disjoint rectangles, one per span of each band.
    std::vector<Rect> rects() const;

    void unite(const Rect& rect);
    void unite(const Region& other);
    Region intersected(const Region& other) const;
    Region intersected(const Rect& rect) const;
    Region subtracted(const Region& other) const;
    Region translated(int dx, int dy) const;

    bool operator==(const Region&) const = default;

private:
    enum class Combine { Union, Intersection, Difference };
    static Region combine(const Region& a, const Region& b, Combine how);
    void appendBand(int top, int bottom, std::vector<Span> spans);

    std::vector<Band> m_bands;
};

} // namespace platform
