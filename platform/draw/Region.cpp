#include "platform/draw/Region.h"

#include <algorithm>
#include <cstddef>

namespace platform {

namespace {

bool isInside(std::span<const Region::Span> spans, std::size_t& index, int x) {
    while (index < spans.size() && spans[index].right <= x)
        ++index;
    return index < spans.size() && spans[index].left <= x;
}

} // namespace

Region::Region(const Rect& rect) {
    if (!rect.isEmpty())
        m_bands.push_back({rect.top, rect.bottom, {{rect.left, rect.right}}});
}

Region Region::fromMask(const Bitmap& mask) {
    constexpr std::uint32_t white = kWhite.pixel();
    Region region;
    std::vector<Span> spans;
    for (int y = 0; y < mask.height(); ++y) {
        spans.clear();
        const auto row = mask.row(y);
        const int width = mask.width();
        for (int x = 0; x < width;) {
            if ((row[x] & 0xFFFFFF) == white) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && (row[x] & 0xFFFFFF) != white)
                ++x;
            spans.push_back({start, x});
        }
        region.appendBand(y, y + 1, spans);
    }
    return region;
}

bool Region::contains(Point p) const {
    for (const Span& span : spansAt(p.y)) {
        if (p.x < span.left)
            return false;
        if (p.x < span.right)
            return true;
    }
    return false;
}

Rect Region::bounds() const {
    if (m_bands.empty())
        return {};
    Rect bounds{m_bands.front().spans.front().left, m_bands.front().top,
                m_bands.front().spans.back().right, m_bands.back().bottom};
    for (const Band& band : m_bands) {
        bounds.left = std::min(bounds.left, band.spans.front().left);
        bounds.right = std::max(bounds.right, band.spans.back().right);
    }
    return bounds;
}

std::span<const Region::Span> Region::spansAt(int y) const {
    const auto band = std::upper_bound(m_bands.begin(), m_bands.end(), y,
                                       [](int value, const Band& b) { return value < b.bottom; });
    if (band == m_bands.end() || y < band->top)
        return {};
    return band->spans;
}

std::vector<Rect> Region::rects() const {
    std::vector<Rect> rects;
    for (const Band& band : m_bands) {
        for (const Span& span : band.spans)
            rects.push_back({span.left, band.top, span.right, band.bottom});
    }
    return rects;
}

void Region::unite(const Rect& rect) {
    *this = combine(*this, Region(rect), Combine::Union);
}

void Region::unite(const Region& other) {
    *this = combine(*this, other, Combine::Union);
}

Region Region::intersected(const Region& other) const {
    return combine(*this, other, Combine::Intersection);
}

Region Region::intersected(const Rect& rect) const {
    return combine(*this, Region(rect), Combine::Intersection);
}

Region Region::subtracted(const Region& other) const {
    return combine(*this, other, Combine::Difference);
}

Region Region::translated(int dx, int dy) const {
    Region moved = *this;
    for (Band& band : moved.m_bands) {
        band.top += dy;
        band.bottom += dy;
        for (Span& span : band.spans) {
            span.left += dx;
            span.right += dx;
        }
    }
    return moved;
}

// Sweeps the rows at every band edge of either region and, within each strip of rows, the
// columns at every span edge, keeping the pieces the operation wants.
Region Region::combine(const Region& a, const Region& b, Combine how) {
    std::vector<int> ys;
    for (const Region* region : {&a, &b}) {
        for (const Band& band : region->m_bands) {
            ys.push_back(band.top);
            ys.push_back(band.bottom);
        }
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    Region result;
    std::vector<int> xs;
    std::vector<Span> spans;
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const auto spansA = a.spansAt(ys[i]);
        const auto spansB = b.spansAt(ys[i]);
        xs.clear();
        for (const auto& list : {spansA, spansB}) {
            for (const Span& span : list) {
                xs.push_back(span.left);
                xs.push_back(span.right);
            }
        }
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        spans.clear();
        std::size_t indexA = 0;
        std::size_t indexB = 0;
        for (std::size_t j = 0; j + 1 < xs.size(); ++j) {
            const bool inA = isInside(spansA, indexA, xs[j]);
            const bool inB = isInside(spansB, indexB, xs[j]);
            const bool keep = how == Combine::Union          ? (inA || inB)
                              : how == Combine::Intersection ? (inA && inB)
                                                             : (inA && !inB);
            if (!keep)
                continue;
            if (!spans.empty() && spans.back().right == xs[j])
                spans.back().right = xs[j + 1];
            else
                spans.push_back({xs[j], xs[j + 1]});
        }
        result.appendBand(ys[i], ys[i + 1], spans);
    }
    return result;
}

// Bands arrive top to bottom; a band that continues the last one with the same spans extends
// it, so the representation stays canonical.
void Region::appendBand(int top, int bottom, std::vector<Span> spans) {
    if (spans.empty() || bottom <= top)
        return;
    if (!m_bands.empty() && m_bands.back().bottom == top && m_bands.back().spans == spans) {
        m_bands.back().bottom = bottom;
        return;
    }
    m_bands.push_back({top, bottom, std::move(spans)});
}

} // namespace platform
