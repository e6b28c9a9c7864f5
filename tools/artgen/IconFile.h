#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

// One picture of a Windows icon: a square of straight-alpha ARGB pixels, top row first.
// When png holds a PNG image of it, the file stores that in place of the bitmap (Windows
// reads PNG pictures since Vista; the large ones shrink to a tenth).
struct IconImage {
    int size = 0; // 1 to 256
    std::vector<std::uint32_t> pixels;
    std::string png;
};

// The largest side an icon picture may have: the directory stores 256 as 0.
inline constexpr int kMaxIconSide = 256;

// The bytes of an .ico file holding the pictures in the order given: each one a 32-bit
// device-independent bitmap with its transparency mask, or its PNG image.
std::string iconFile(const std::vector<IconImage>& images);

} // namespace artgen
