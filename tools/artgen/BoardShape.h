#pragma once

#include "Layout.h"

namespace artgen {

// The inside of one panel of the game board: straight top and bottom, pointed ends. Pixel
// (x, y) belongs to it when the pixel's centre lies inside.
struct BoardShape {
    double left = 0; // tip of the left point
    double top = 0;
    double right = 0; // tip of the right point
    double bottom = 0;
    double tip = 0; // how far the points reach beyond the straight edges

    bool contains(int x, int y) const;
    double middle() const { return (top + bottom) / 2; }
};

// The question panel around the question rectangles and the answer box around each answer
// rectangle; the answer box leaves room on its left for the box letter.
BoardShape questionPanel();
BoardShape answerBox(int answer); // 1..4

} // namespace artgen
