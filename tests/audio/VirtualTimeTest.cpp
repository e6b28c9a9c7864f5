// The headless audio player and the scheduler under it: recordings last their length in
// virtual time, a new one cuts the old one off, and every thread of control runs at its moment.
#include "platform/EmbeddedFiles.h"
#include "platform/VirtualScheduler.h"
#include "platform/audio/HeadlessAudioPlayer.h"
#include "res/sounds/Recordings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::PlayedSound;
using Ending = PlayedSound::Ending;

class VirtualTime : public testing::Test {
protected:
    void play(int number) { player.play(number, g_embeddedSounds.find(std::to_string(number))); }
    void playLater(int number) {
        scheduler.spawn([this, number] { play(number); });
    }

    core::VirtualClock clock;
    platform::VirtualScheduler scheduler{clock};
    platform::HeadlessAudioPlayer player{scheduler};
};

TEST_F(VirtualTime, ARecordingLastsItsLength) {
    playLater(195); // 0.87 s
    scheduler.runUntil(869);
    EXPECT_EQ(player.played(), (std::vector<PlayedSound>{{195, 0, 870, Ending::Playing}}));
    scheduler.runUntil(2000);
    EXPECT_EQ(player.played(), (std::vector<PlayedSound>{{195, 0, 870, Ending::Finished}}));
    EXPECT_EQ(clock.monotonicMs(), 2000);
}

TEST_F(VirtualTime, ANewRecordingCutsTheOldOneOff) {
    playLater(190);
    scheduler.runUntil(1000);
    playLater(222);
    scheduler.finish();
    EXPECT_EQ(player.played(), (std::vector<PlayedSound>{{190, 0, 1000, Ending::CutOff},
                                                         {222, 1000, 1140, Ending::Finished}}));
    EXPECT_EQ(clock.monotonicMs(), 1140);
}

TEST_F(VirtualTime, StopCutsOffAndAnUnreadableImageIsSilent) {
    playLater(199);
    scheduler.runUntil(300);
    player.stop();
    const std::vector<unsigned char> junk(64, 7);
    player.play(0, junk);
    EXPECT_EQ(clock.monotonicMs(), 300);
    EXPECT_EQ(player.played(), (std::vector<PlayedSound>{{199, 0, 300, Ending::CutOff}}));
}

TEST_F(VirtualTime, TheDrivingThreadPlaysByMovingTimeOnItself) {
    // A task waiting meanwhile gets its turn at its own moment.
    std::vector<std::int64_t> seen;
    scheduler.spawn([&] {
        scheduler.wait(scheduler.prepareWait(500));
        seen.push_back(clock.monotonicMs());
    });
    play(213); // 1.40 s, on this thread
    EXPECT_EQ(clock.monotonicMs(), 1400);
    EXPECT_EQ(seen, (std::vector<std::int64_t>{500}));
    EXPECT_EQ(player.played(), (std::vector<PlayedSound>{{213, 0, 1400, Ending::Finished}}));
}

TEST(VirtualScheduler, RunsTasksInTheOrderOfTheirMoments) {
    core::VirtualClock clock;
    platform::VirtualScheduler scheduler(clock);
    std::vector<std::string> order;
    const auto after = [&](std::int64_t ms, std::string name) {
        scheduler.spawn([&, ms, name] {
            order.push_back(name + "@" + std::to_string(clock.monotonicMs()));
            scheduler.wait(scheduler.prepareWait(clock.monotonicMs() + ms));
            order.push_back(name + "@" + std::to_string(clock.monotonicMs()));
        });
    };
    after(300, "a");
    after(100, "b");
    after(300, "c");
    EXPECT_EQ(scheduler.nextDeadline(), 100);
    scheduler.runUntil(250);
    EXPECT_EQ(clock.monotonicMs(), 250);
    EXPECT_EQ(scheduler.nextDeadline(), 300);
    scheduler.runUntil(1000);
    EXPECT_EQ(order, (std::vector<std::string>{"a@0", "b@0", "c@0", "b@100", "a@300", "c@300"}));
    EXPECT_EQ(scheduler.nextDeadline(), std::nullopt);
    // Time moved on by someone else is not taken back, and what it made overdue runs.
    after(100, "d");
    clock.advance(500);
    scheduler.runUntil(1200);
    EXPECT_EQ(clock.monotonicMs(), 1500);
    EXPECT_EQ(order.back(), "d@1500");
}

TEST(VirtualScheduler, AWokenTaskRunsAtOnce) {
    core::VirtualClock clock;
    platform::VirtualScheduler scheduler(clock);
    const platform::VirtualScheduler::WaitId wait = scheduler.prepareWait(10'000);
    bool woken = false;
    std::int64_t at = -1;
    scheduler.spawn([&] {
        woken = scheduler.wait(wait);
        at = clock.monotonicMs();
    });
    scheduler.runUntil(40);
    scheduler.spawn([&] { scheduler.wake(wait); });
    EXPECT_TRUE(woken);
    EXPECT_EQ(at, 40);
}

} // namespace
