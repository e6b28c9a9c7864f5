#include "platform/draw/ChangedAreas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

bool overlapsOrTouches(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

std::int64_t pixels(const Rect& r) {
    return static_cast<std::int64_t>(r.width()) * r.height();
}

} // namespace

void ChangedAreas::add(const Rect& changed) {
    if (changed.isEmpty())
        return;
    Rect joined = changed;
    // Joining may reach further parts: repeat until none is left that meets the joined one.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = m_areas.begin(); it != m_areas.end();) {
            if (overlapsOrTouches(*it, joined)) {
                joined = joined.united(*it);
                it = m_areas.erase(it);
                grew = true;
            } else {
                ++it;
            }
        }
    }
    if (m_areas.size() < kMostAreas) {
        m_areas.push_back(joined);
        return;
    }
    auto cheapest = m_areas.begin();
    std::int64_t leastGrowth = std::numeric_limits<std::int64_t>::max();
    for (auto it = m_areas.begin(); it != m_areas.end(); ++it) {
        const std::int64_t growth = pixels(it->united(joined)) - pixels(*it);
        if (growth < leastGrowth) {
            leastGrowth = growth;
            cheapest = it;
        }
    }
    const Rect merged = cheapest->united(joined);
    m_areas.erase(cheapest);
    add(merged);
}

} // namespace platform
