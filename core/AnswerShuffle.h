#pragma once

#include "core/Clock.h"
#include "core/GameState.h"

#include <array>
#include <string>

namespace core {

// Where the answers of one draw value 0..23 go: for boxes A..D, 0 = the correct answer R,
// 1..3 = the wrong answers W1..W3 in their stored order.
struct ShuffleRow {
    std::array<int, kAnswerCount> boxes;
    int correct;
};
extern const std::array<ShuffleRow, 24> kShuffleTable;

// Places the four answers in boxes A..D by a draw seeded from the clock, and records the box
// of the correct answer.
void ShuffleAnswers(GameState& state, const Clock& clock, std::u16string correct,
                    std::u16string wrong1, std::u16string wrong2, std::u16string wrong3);

} // namespace core
