#pragma once

#include "BoardShape.h"
#include "Painter.h"

#include <vector>

namespace artgen {

// The pixels of the game board's panels. Everything the game's flood fills and box-blue
// repaints touch is set exactly here, after the soft drawing around it.
class BoardPixels {
public:
    BoardPixels(Painter& painter, int width, int height);

    void addPanel(const BoardShape& shape, int id);
    // Inside each panel: box blue; around it, a closed two-pixel ring of near-white.
    void paint();
    // The box letter of an answer (1..4) in hard-edged near-white, inside its panel and left
    // of the answer's text.
    void letter(int answer, const BoardShape& shape);

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * m_width + x); }
    bool nearPanel(int x, int y) const;

    Painter& m_painter;
    int m_width = 0;
    int m_height = 0;
    std::vector<int> m_inside; // the panel id of each pixel, -1 outside every panel
};

} // namespace artgen
