#include "core/FiftyFifty.h"

#include <gtest/gtest.h>

namespace {

using namespace core;

TEST(FiftyFifty, KeptAndRemovedAnswersForEveryCorrectAnswerAndDraw) {
    struct Case {
        int correct, r, kept, removedLow, removedHigh;
    };
    const Case cases[] = {
        {1, 0, 4, 2, 3}, {1, 1, 3, 2, 4}, {1, 2, 2, 3, 4}, {2, 0, 4, 1, 3},
        {2, 1, 3, 1, 4}, {2, 2, 1, 3, 4}, {3, 0, 4, 1, 2}, {3, 1, 2, 1, 4},
        {3, 2, 1, 2, 4}, {4, 0, 3, 1, 2}, {4, 1, 2, 1, 3}, {4, 2, 1, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "correct " << c.correct << ", r " << c.r);
        GameState state;
        state.m_correctAnswer = c.correct;
        state.m_answerText = {u"A", u"B", u"C", u"D"};
        applyFiftyFifty(state, c.r);
        EXPECT_EQ(state.m_keptWrongAnswer, c.kept);
        EXPECT_FALSE(state.m_fourAnswersInPlay);
        for (int box = 1; box <= 4; ++box) {
            const bool removed = box == c.removedLow || box == c.removedHigh;
            EXPECT_EQ(state.answerVisible(box), !removed) << box;
            EXPECT_EQ(state.m_answerText[static_cast<std::size_t>(box - 1)].empty(), removed)
                << box;
        }
        EXPECT_EQ(state.m_correctAnswer, c.correct);
    }
}

} // namespace
