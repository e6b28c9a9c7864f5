#include "core/AnswerShuffle.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using namespace core;

TEST(AnswerShuffle, TableHoldsEveryOrderingOnceAndNamesTheCorrectBox) {
    std::set<std::array<int, 4>> orderings;
    std::array<int, 4> correctPerBox{};
    for (const ShuffleRow& row : kShuffleTable) {
        orderings.insert(row.boxes);
        const auto r = std::find(row.boxes.begin(), row.boxes.end(), 0);
        EXPECT_EQ(row.correct, r - row.boxes.begin() + 1);
        ++correctPerBox[static_cast<std::size_t>(row.correct - 1)];
    }
    EXPECT_EQ(orderings.size(), 24u);
    EXPECT_EQ(correctPerBox, (std::array<int, 4>{6, 6, 6, 6}));
}

TEST(AnswerShuffle, CorrectBoxForEachDrawValue) {
    const std::array<std::array<int, 6>, 4> valuesPerBox{{
        {1, 2, 5, 11, 18, 21},
        {4, 6, 7, 12, 13, 19},
        {8, 10, 14, 16, 20, 22},
        {0, 3, 9, 15, 17, 23},
    }};
    for (int box = 1; box <= 4; ++box) {
        for (int value : valuesPerBox[static_cast<std::size_t>(box - 1)])
            EXPECT_EQ(kShuffleTable[static_cast<std::size_t>(value)].correct, box) << value;
    }
}

// Finds a calendar second whose first draw gives the wanted shuffle value.
std::int64_t secondGiving(int value) {
    for (std::int64_t second = 1'700'000'000;; ++second) {
        core::srand(static_cast<std::uint32_t>(second));
        if (core::rand() % 24 == value)
            return second;
    }
}

TEST(AnswerShuffle, PlacesAnswersByTheDrawSeededFromTheClock) {
    struct Case {
        int value;
        std::array<std::u16string_view, 4> boxes;
        int correct;
    };
    const Case cases[] = {
        {0, {u"W1", u"W3", u"W2", u"R"}, 4},
        {4, {u"W3", u"R", u"W1", u"W2"}, 2},
        {13, {u"W2", u"R", u"W3", u"W1"}, 2},
        {22, {u"W3", u"W2", u"R", u"W1"}, 3},
    };
    for (const Case& c : cases) {
        VirtualClock clock(secondGiving(c.value));
        GameState state;
        core::srand(12345); // whatever the generator held before is overridden by the re-seed
        ShuffleAnswers(state, clock, u"R", u"W1", u"W2", u"W3");
        for (std::size_t box = 0; box < 4; ++box)
            EXPECT_EQ(state.m_answerText[box], c.boxes[box]) << "value " << c.value;
        EXPECT_EQ(state.m_correctAnswer, c.correct);
    }
}

} // namespace
