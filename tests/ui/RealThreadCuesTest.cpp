// The cue system as the game runs it: a worker thread per cue and the SDL player, here on
// SDL's dummy driver, which consumes sound in real time without a device. These tests are
// meant for ThreadSanitizer as much as for their own checks.
#include "RecordingPoster.h"

#include "platform/EmbeddedFiles.h"
#include "platform/audio/SdlAudioPlayer.h"
#include "ui/SoundCues.h"
#include "ui/SoundSystem.h"
#include "ui/ThreadCueExecutor.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

extern const platform::EmbeddedFiles g_embeddedSounds;

namespace {

using namespace ui;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr platform::WindowHandle kWindow = 3;

class RealThreadCues : public testing::Test {
protected:
    RealThreadCues() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        g_bSoundOn = true;
        g_bIntroDone = false;
        player.emplace();
        system.emplace(g_embeddedSounds, *player, executor, poster);
    }
    ~RealThreadCues() override {
        system.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    RecordingPoster poster;
    ThreadCueExecutor executor;
    std::optional<platform::SdlAudioPlayer> player;
    std::optional<SoundSystem> system;
};

TEST_F(RealThreadCues, AClickCutsTheIntroAndFinishesIt) {
    ASSERT_TRUE(player->hasDevice());
    StartSoundCue(kWindow, MainCueProc, CUE_INTRO);
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(g_bIntroDone);
    const auto clicked = SteadyClock::now();
    StartSoundCue(kWindow, MainCueProc, CUE_CLICK);
    ASSERT_TRUE(poster.waitFor(1, 2s));
    EXPECT_TRUE(g_bIntroDone);
    EXPECT_LT(SteadyClock::now() - clicked, 1s) << "the intro's cue ended with the click";
    ASSERT_TRUE(poster.waitFor(2, 2s));
    for (const auto& posted : poster.posted())
        EXPECT_EQ(posted.message.id, WM_SOUNDDONE);
}

TEST_F(RealThreadCues, CuesInQuickSuccessionEachReportOnce) {
    int started = 0;
    for (int digit = 1; digit <= 9; ++digit, ++started) {
        StartSoundCue(kWindow, CallCueProc, digit);
        // The interface thread flips the switch while main-window cues read it.
        g_bSoundOn = digit % 2 == 0;
        StartSoundCue(kWindow, MainCueProc, CUE_CLICK);
        ++started;
        std::this_thread::sleep_for(10ms);
    }
    g_bSoundOn = true;
    EXPECT_TRUE(poster.waitFor(std::size_t(started), 5s));
    EXPECT_EQ(poster.posted().size(), std::size_t(started));
}

TEST_F(RealThreadCues, ClosingCutsOffWhatPlaysAndWaitsForTheCues) {
    StartSoundCue(kWindow, MainCueProc, CUE_INTRO);
    StartSoundCue(0, EarnedSumCueProc, 0);
    std::this_thread::sleep_for(100ms);
    const auto closing = SteadyClock::now();
    system.reset();
    EXPECT_LT(SteadyClock::now() - closing, 1s);
    EXPECT_TRUE(g_bIntroDone);
    EXPECT_EQ(poster.posted().size(), 1u);
}

} // namespace
