#include "core/FiftyFifty.h"

namespace core {

FiftyFiftyChoice fiftyFiftyChoice(int correctAnswer, int r) {
    std::array<int, 3> wrong{};
    std::size_t n = 0;
    for (int box = 1; box <= kAnswerCount; ++box) {
        if (box != correctAnswer)
            wrong[n++] = box;
    }
    const std::size_t keptAt = 2 - static_cast<std::size_t>(r);
    FiftyFiftyChoice choice{wrong[keptAt], {}};
    std::size_t m = 0;
    for (std::size_t i = 0; i < wrong.size(); ++i) {
        if (i != keptAt)
            choice.removed[m++] = wrong[i];
    }
    return choice;
}

void applyFiftyFifty(GameState& state, int r) {
    const FiftyFiftyChoice choice = fiftyFiftyChoice(state.m_correctAnswer, r);
    state.m_keptWrongAnswer = choice.kept;
    for (int box : choice.removed) {
        state.m_answerText[static_cast<std::size_t>(box - 1)].clear();
        state.m_answerVisible[static_cast<std::size_t>(box - 1)] = false;
    }
    state.m_fourAnswersInPlay = false;
}

} // namespace core
