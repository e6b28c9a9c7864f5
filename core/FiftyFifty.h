#pragma once

#include "core/GameState.h"

#include <array>

namespace core {

struct FiftyFiftyChoice {
    int kept;                   // the wrong answer left on the board
    std::array<int, 2> removed; // ascending
};

// With the wrong answers w1 < w2 < w3: r = 0 keeps w3, r = 1 keeps w2, r = 2 keeps w1.
FiftyFiftyChoice fiftyFiftyChoice(int correctAnswer, int r);

// Empties and hides the two removed answers and records the kept one.
void applyFiftyFifty(GameState& state, int r);

} // namespace core
