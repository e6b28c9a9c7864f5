#pragma once

#include "platform/draw/Colour.h"
#include "platform/draw/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A picture of 32-bit XRGB pixels (0x00RRGGBB), rows top to bottom, packed without padding:
// the pixel (x, y) is pixels()[y * width() + x]. The top byte is always written as zero.
class Bitmap {
public:
    Bitmap() = default;
    // A width x height picture filled with the colour (black by default); negative sizes
    // count as 0.
    Bitmap(int width, int height, Colour fill = kBlack);
    explicit Bitmap(Size size, Colour fill = kBlack) : Bitmap(size.width, size.height, fill) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {m_width, m_height}; }
    Rect rect() const { return {0, 0, m_width, m_height}; }
    bool isEmpty() const { return m_width == 0 || m_height == 0; }

    std::span<std::uint32_t> pixels() { return m_pixels; }
    std::span<const std::uint32_t> pixels() const { return m_pixels; }
    std::span<std::uint32_t> row(int y);
    std::span<const std::uint32_t> row(int y) const;

    // The point must lie inside the picture.
    Colour pixel(Point p) const;
    void setPixel(Point p, Colour colour);
    void fill(Colour colour);

    bool operator==(const Bitmap&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

} // namespace platform
