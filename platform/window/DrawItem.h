#pragma once

#include "platform/draw/Canvas.h"
#include "platform/draw/Rect.h"

namespace platform {

// The state bits of an owner-drawn item.
enum class ItemState : unsigned {
    None = 0,
    Selected = 1u << 0, // pushed
    Disabled = 1u << 2,
    Focus = 1u << 4,
};
constexpr ItemState operator|(ItemState a, ItemState b) {
    return static_cast<ItemState>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool hasState(ItemState set, ItemState flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// What an owner-drawn control hands to the code that draws it.
struct DrawItem {
    Canvas& canvas;
    Rect rect;
    ItemState state = ItemState::None;
};

} // namespace platform
