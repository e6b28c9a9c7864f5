#include "core/Random.h"
#include "core/Clock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

std::vector<int> draws(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(core::rand());
    return values;
}

TEST(Random, FollowsTheClassicRuntimeSequence) {
    core::srand(1);
    EXPECT_EQ(draws(5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    core::srand(0);
    EXPECT_EQ(draws(3), (std::vector<int>{38, 7719, 21238}));
}

TEST(Random, ValuesStayWithin15Bits) {
    core::srand(0xFFFFFFFFu);
    for (int value : draws(10000)) {
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 0x7FFF);
    }
}

TEST(Random, EachThreadHasItsOwnState) {
    core::srand(1);
    core::rand();
    std::vector<int> other;
    std::thread([&] {
        core::srand(1);
        other = draws(2);
    }).join();
    EXPECT_EQ(other, (std::vector<int>{41, 18467}));
    EXPECT_EQ(core::rand(), 18467) << "the other thread's draws must not move this thread's state";
}

TEST(Random, SeedingTwiceInOneSecondRepeatsTheDraws) {
    core::VirtualClock clock(1'000'000);
    core::seedFromClock(clock);
    const int first = core::rand();
    clock.advance(999);
    core::seedFromClock(clock);
    EXPECT_EQ(core::rand(), first);
    clock.advance(1);
    core::seedFromClock(clock);
    EXPECT_NE(core::rand(), first);
}

} // namespace
