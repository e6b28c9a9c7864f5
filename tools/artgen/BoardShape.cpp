#include "BoardShape.h"

#include <cmath>

namespace artgen {

bool BoardShape::contains(int x, int y) const {
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    const double half = (bottom - top) / 2;
    const double dy = std::abs(cy - middle());
    if (dy >= half)
        return false;
    const double inset = tip * dy / half;
    return cx > left + inset && cx < right - inset;
}

BoardShape questionPanel() {
    return {kQuestionRect.left - 30.0, kQuestionRect.top - 5.0, kQuestionRect.right + 30.0,
            kQuestionRect.bottom + 2.0, 30};
}

BoardShape answerBox(int answer) {
    const Box& r = kAnswerRects[static_cast<std::size_t>(answer - 1)];
    return {r.left - 48.0, r.top - 3.0, r.right + 18.0, r.bottom + 3.0, 16};
}

} // namespace artgen
