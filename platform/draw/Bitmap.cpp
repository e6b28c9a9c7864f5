/*
 * Stores a picture as one packed vector of pixels, indexed row by row. Coordinates are checked
 * only by assertions.
 */
#include "platform/draw/Bitmap.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace platform {

// The product is taken in size_t, so a large width times height does not overflow int.
Bitmap::Bitmap(int width, int height, Colour fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height),
               fill.pixel()) {
    // A picture with either side zero, such as 5 x 0, becomes 0 x 0, so all empty pictures compare
    // equal.
    if (m_pixels.empty())
        m_width = m_height = 0;
}

std::span<std::uint32_t> Bitmap::row(int y) {
    assert(y >= 0 && y < m_height && "row outside the bitmap");
    // Row y starts at y * width and is width pixels long.
    return std::span<std::uint32_t>(m_pixels).subspan(static_cast<std::size_t>(y) * m_width,
                                                      static_cast<std::size_t>(m_width));
}

std::span<const std::uint32_t> Bitmap::row(int y) const {
    assert(y >= 0 && y < m_height && "row outside the bitmap");
    return std::span<const std::uint32_t>(m_pixels).subspan(static_cast<std::size_t>(y) * m_width,
                                                            static_cast<std::size_t>(m_width));
}

Colour Bitmap::pixel(Point p) const {
    assert(rect().contains(p) && "pixel outside the bitmap");
    // Only the debug assertion stops an index outside the vector.
    return Colour::fromPixel(m_pixels[static_cast<std::size_t>(p.y) * m_width + p.x]);
}

void Bitmap::setPixel(Point p, Colour colour) {
    assert(rect().contains(p) && "pixel outside the bitmap");
    m_pixels[static_cast<std::size_t>(p.y) * m_width + p.x] = colour.pixel();
}

void Bitmap::fill(Colour colour) {
    std::fill(m_pixels.begin(), m_pixels.end(), colour.pixel());
}

} // namespace platform
