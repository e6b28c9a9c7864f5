#pragma once

#include "platform/draw/Point.h"
#include "platform/draw/Size.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// A picture with an alpha channel, for cursors and the window icon: 0xAARRGGBB, rows top to
// bottom.
struct AlphaPicture {
    Size size;
    std::vector<std::uint32_t> pixels;
};

struct Cursor {
    AlphaPicture picture;
    Point hotSpot;
};

// Decodes PNG data keeping its alpha channel; nullopt when the data is not a valid PNG.
std::optional<AlphaPicture> decodeAlphaPng(std::span<const unsigned char> data);

} // namespace platform
