#include "BoardPixels.h"

#include "Layout.h"
#include "Studio.h"

#include <array>

namespace artgen {
namespace {

constexpr std::array<const char*, 4> kBoxLetters{"Ա", "Բ", "Գ", "Դ"};

} // namespace

BoardPixels::BoardPixels(Painter& painter, int width, int height)
    : m_painter(painter), m_width(width), m_height(height),
      m_inside(static_cast<std::size_t>(width * height), -1) {}

void BoardPixels::addPanel(const BoardShape& shape, int id) {
    for (int y = static_cast<int>(shape.top); y <= static_cast<int>(shape.bottom); ++y) {
        for (int x = static_cast<int>(shape.left); x <= static_cast<int>(shape.right); ++x) {
            if (shape.contains(x, y))
                m_inside[index(x, y)] = id;
        }
    }
}

void BoardPixels::paint() {
    m_painter.flush();
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (m_inside[index(x, y)] >= 0)
                m_painter.pixel(x, y) = palette::kBoxBlue.pixel();
            else if (nearPanel(x, y))
                m_painter.pixel(x, y) = palette::kNearWhite.pixel();
        }
    }
    m_painter.markDirty();
}

void BoardPixels::letter(int answer, const BoardShape& shape) {
    const Box& text = kAnswerRects[static_cast<std::size_t>(answer - 1)];
    const double cx = (shape.left + shape.tip + text.left) / 2;
    // The letter's coverage, cut at half: the flood fills must meet one exact colour.
    const Surface coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, m_width, m_height));
    {
        Painter letterPainter(coverage.get(), m_painter.fonts());
        letterPainter.text(cx, shape.middle() + 8.5,
                           kBoxLetters[static_cast<std::size_t>(answer - 1)], 27, Weight::Bold,
                           palette::kWhite, Align::Centre);
    }
    cairo_surface_flush(coverage.get());
    const unsigned char* data = cairo_image_surface_get_data(coverage.get());
    const int stride = cairo_image_surface_get_stride(coverage.get());
    m_painter.flush();
    for (int y = static_cast<int>(shape.top); y < static_cast<int>(shape.bottom); ++y) {
        for (int x = static_cast<int>(shape.left); x < text.left; ++x) {
            if (data[y * stride + x] >= 128 && m_inside[index(x, y)] == answer)
                m_painter.pixel(x, y) = palette::kNearWhite.pixel();
        }
    }
    m_painter.markDirty();
}

bool BoardPixels::nearPanel(int x, int y) const {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < m_width && ny < m_height && m_inside[index(nx, ny)] >= 0)
                return true;
        }
    }
    return false;
}

} // namespace artgen
