#pragma once

#include <array>
#include <cstddef>

// Where the game window puts the question and the answers on its 944 x 604 board.
namespace core {

struct BoardRect {
    int left, top, right, bottom; // right and bottom lie outside
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

inline constexpr BoardRect kQuestionRect1{103, 430, 677, 480};
inline constexpr BoardRect kQuestionRect2{103, 420, 677, 480};
inline constexpr BoardRect kQuestionRect3{103, 410, 677, 480};

inline constexpr std::array<BoardRect, 4> kAnswerRects{{
    {74, 490, 317, 523},
    {462, 490, 705, 523},
    {75, 538, 320, 570},
    {462, 538, 705, 570},
}};

// The game's fonts: bold Sylfaen with a cell height of 20 (large) or 16 (small) pixels.
inline constexpr int kLargeFontHeight = 20;
inline constexpr int kSmallFontHeight = 16;

struct QuestionPlacement {
    BoardRect rect;
    int fontHeight;
};

// The longer the question, the taller its rectangle, and past 199 characters the smaller font.
// A question of exactly 135 characters takes the tallest rectangle in the large font.
inline QuestionPlacement placeQuestion(std::size_t length) {
    if (length <= 70)
        return {kQuestionRect1, kLargeFontHeight};
    if (length <= 134)
        return {kQuestionRect2, kLargeFontHeight};
    if (length <= 199)
        return {kQuestionRect3, kLargeFontHeight};
    return {kQuestionRect3, kSmallFontHeight};
}

} // namespace core
