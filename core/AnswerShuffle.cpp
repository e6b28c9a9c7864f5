#include "core/AnswerShuffle.h"

#include "core/Random.h"

namespace core {

constexpr int R = 0, W1 = 1, W2 = 2, W3 = 3;

// Each of the 24 orderings once, in the game's own fixed row order.
const std::array<ShuffleRow, 24> kShuffleTable{{
    {{W1, W3, W2, R}, 4}, {{R, W1, W3, W2}, 1}, {{R, W2, W1, W3}, 1}, {{W3, W1, W2, R}, 4},
    {{W3, R, W1, W2}, 2}, {{R, W3, W2, W1}, 1}, {{W1, R, W2, W3}, 2}, {{W1, R, W3, W2}, 2},
    {{W1, W2, R, W3}, 3}, {{W1, W2, W3, R}, 4}, {{W1, W3, R, W2}, 3}, {{R, W1, W2, W3}, 1},
    {{W2, R, W1, W3}, 2}, {{W2, R, W3, W1}, 2}, {{W2, W1, R, W3}, 3}, {{W2, W1, W3, R}, 4},
    {{W2, W3, R, W1}, 3}, {{W2, W3, W1, R}, 4}, {{R, W3, W1, W2}, 1}, {{W3, R, W2, W1}, 2},
    {{W3, W1, R, W2}, 3}, {{R, W2, W3, W1}, 1}, {{W3, W2, R, W1}, 3}, {{W3, W2, W1, R}, 4},
}};

void ShuffleAnswers(GameState& state, const Clock& clock, std::u16string correct,
                    std::u16string wrong1, std::u16string wrong2, std::u16string wrong3) {
    seedFromClock(clock);
    const ShuffleRow& row = kShuffleTable[static_cast<std::size_t>(rand() % 24)];
    std::array<std::u16string*, 4> answers{&correct, &wrong1, &wrong2, &wrong3};
    for (std::size_t box = 0; box < kAnswerCount; ++box)
        state.m_answerText[box] = *answers[static_cast<std::size_t>(row.boxes[box])];
    state.m_correctAnswer = row.correct;
}

} // namespace core
