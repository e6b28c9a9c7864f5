#include "FixtureBank.h"

#include "core/QuestionSelection.h"
#include "core/Random.h"

#include <gtest/gtest.h>

namespace {

using namespace core;
using Slots = std::array<int, kLevelCount>;

Slots freshSlots() {
    Slots slots;
    slots.fill(-1);
    return slots;
}

// The value the generator yields after `skips` earlier draws, for a seed and modulus.
int nthDraw(std::uint32_t seed, int modulus, int skips) {
    core::srand(seed);
    for (int i = 0; i < skips; ++i)
        core::rand();
    return core::rand() % modulus;
}

TEST(QuestionSelection, PoolsServeTheirLevels) {
    const int expected[16] = {-1, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5};
    for (int level = 0; level <= 15; ++level)
        EXPECT_EQ(poolForLevel(level), expected[level]) << level;
    EXPECT_EQ(poolForLevel(16), -1);
}

TEST(QuestionSelection, FirstDrawAfterStartRejectsNothing) {
    Slots slots = freshSlots();
    core::srand(77);
    const int value = drawQuestionValue(2, slots);
    EXPECT_EQ(value, nthDraw(77, 267, 0));
    EXPECT_EQ(slots[1], value);
}

TEST(QuestionSelection, SameSecondRedrawsPastTheStoredValue) {
    Slots slots = freshSlots();
    core::srand(500);
    const int first = drawQuestionValue(1, slots);
    core::srand(500);
    const int second = drawQuestionValue(2, slots);
    EXPECT_NE(first, second);
    EXPECT_EQ(second, nthDraw(500, 267, 1));
    EXPECT_EQ(slots[0], first);
    EXPECT_EQ(slots[1], second);
}

TEST(QuestionSelection, ComparesEverySlotOfThePoolAndOnlyThose) {
    // Level 12 must skip the values left for levels 12..15, but not those of level 11.
    const std::uint32_t seed = 4242;
    std::array<int, 5> firstDraws{};
    for (int i = 0; i < 5; ++i)
        firstDraws[static_cast<std::size_t>(i)] = nthDraw(seed, 99, i);
    Slots slots = freshSlots();
    slots[10] = firstDraws[0] + 200; // level 11, another pool: no effect even if equal
    slots[11] = firstDraws[0];
    slots[12] = firstDraws[1];
    slots[13] = firstDraws[2];
    slots[14] = firstDraws[3];
    core::srand(seed);
    const int value = drawQuestionValue(12, slots);
    EXPECT_NE(value, firstDraws[0]);
    EXPECT_NE(value, firstDraws[1]);
    EXPECT_NE(value, firstDraws[2]);
    EXPECT_NE(value, firstDraws[3]);
    EXPECT_EQ(slots[11], value);
    EXPECT_EQ(slots[12], firstDraws[1]) << "other slots are only compared, never written";
}

TEST(QuestionSelection, OtherPoolsSlotsAreNotCompared) {
    const std::uint32_t seed = 99;
    const int expected = nthDraw(seed, 267, 0);
    Slots slots = freshSlots();
    slots[3] = expected; // level 4 is pool B
    core::srand(seed);
    EXPECT_EQ(drawQuestionValue(1, slots), expected);
}

TEST(QuestionSelection, LevelsOutsideTheLadderDrawNothing) {
    for (int level : {0, 16, -3}) {
        Slots slots = freshSlots();
        core::srand(1);
        EXPECT_EQ(drawQuestionValue(level, slots), -1);
        EXPECT_EQ(slots, freshSlots());
        EXPECT_EQ(core::rand(), 41) << "no value may be drawn";
    }
}

TEST(QuestionSelection, PoolEValues133And134BothGiveTheFallbackEntry) {
    FixtureBank fixture;
    EXPECT_EQ(questionFor(fixture.bank(), 10, 132).text, FixtureBank::questionText(4, 132));
    EXPECT_EQ(questionFor(fixture.bank(), 10, 133).text, u"pool 4 fallback");
    EXPECT_EQ(questionFor(fixture.bank(), 11, 134).text, u"pool 4 fallback");
    // As draw values they differ, so the fall-back question may serve levels 10 and 11 alike.
    Slots slots = freshSlots();
    slots[9] = 133;
    for (std::uint32_t seed = 0; seed < 5000; ++seed) {
        core::srand(seed);
        if (core::rand() % 135 == 134) {
            core::srand(seed);
            EXPECT_EQ(drawQuestionValue(11, slots), 134);
            return;
        }
    }
    FAIL() << "no seed draws 134";
}

TEST(QuestionSelection, EveryPoolsDrawsStayBelowItsModulus) {
    for (int level = 1; level <= 15; ++level) {
        const PoolRule& rule = kPoolRules[static_cast<std::size_t>(poolForLevel(level))];
        Slots slots = freshSlots();
        core::srand(static_cast<std::uint32_t>(level));
        for (int i = 0; i < 500; ++i) {
            const int value = drawQuestionValue(level, slots);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, rule.modulus);
        }
    }
}

} // namespace
