#pragma once

#include "platform/draw/Rect.h"

#include <cstddef>
#include <vector>

// The parts of a picture changed since it was last sent, kept apart so that two small changes
// far from each other (a scrolling strip and a blinking light) do not send everything between
// them. Parts that overlap or touch become one; when there are already kMostAreas, a new part
// joins the one it enlarges least.
namespace platform {

class ChangedAreas {
public:
    static constexpr std::size_t kMostAreas = 8;

    void add(const Rect& changed);
    const std::vector<Rect>& areas() const { return m_areas; }
    bool isEmpty() const { return m_areas.empty(); }
    void clear() { m_areas.clear(); }

private:
    std::vector<Rect> m_areas;
};

} // namespace platform
