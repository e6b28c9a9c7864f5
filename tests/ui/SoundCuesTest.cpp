// The cue procedures and their rules, run on the virtual-time executor with the headless
// audio player: what each cue plays, when its window hears that it is over, and how the
// sound switch and the intro flag behave.
#include "RecordingPoster.h"
#include "res/sounds/Recordings.h"

#include "platform/EmbeddedFiles.h"
#include "platform/VirtualScheduler.h"
#include "platform/audio/HeadlessAudioPlayer.h"
#include "platform/audio/WavImage.h"
#include "ui/SoundCues.h"
#include "ui/SoundSystem.h"
#include "ui/VirtualCueExecutor.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
void PrintTo(const PlayedSound& s, std::ostream* os) {
    const char* endings[] = {"playing", "finished", "cut off"};
    *os << s.number << " " << s.startMs << ".." << s.endMs << " " << endings[int(s.ending)];
}
} // namespace platform

void PrintTo(const RecordingPoster::Posted& p, std::ostream* os) {
    *os << "message " << p.message.id << " to " << p.message.target << " at " << p.atMs;
}

namespace {

using namespace ui;
using platform::PlayedSound;
using Ending = PlayedSound::Ending;

constexpr platform::WindowHandle kWindow = 7;

// How long a recording lasts, in ms.
std::int64_t lengthOf(int number) {
    return platform::WavImage::parse(g_embeddedSounds.find(std::to_string(number)))->durationMs();
}

class Cues : public testing::Test {
protected:
    explicit Cues(const platform::EmbeddedFiles& recordings = g_embeddedSounds) {
        g_bSoundOn = true;
        g_bIntroDone = false;
        system.emplace(recordings, player, executor, poster);
    }

    std::vector<PlayedSound> played() const { return player.played(); }
    std::vector<RecordingPoster::Posted> posted() const { return poster.posted(); }
    static RecordingPoster::Posted done(std::int64_t atMs, platform::WindowHandle to = kWindow) {
        return {{to, WM_SOUNDDONE, 0, 0}, atMs};
    }
    static PlayedSound whole(int number, std::int64_t startMs) {
        return {number, startMs, startMs + lengthOf(number), Ending::Finished};
    }
    static PlayedSound cut(int number, std::int64_t startMs, std::int64_t endMs) {
        return {number, startMs, endMs, Ending::CutOff};
    }

    core::VirtualClock clock;
    platform::VirtualScheduler scheduler{clock};
    platform::HeadlessAudioPlayer player{scheduler};
    VirtualCueExecutor executor{scheduler};
    RecordingPoster poster{&clock};
    std::optional<SoundSystem> system;
};

struct Row {
    const char* procedure;
    CueProc proc;
    int code;
    int sound; // 0: none
};

class CueTable : public Cues, public testing::WithParamInterface<Row> {};

TEST_P(CueTable, PlaysItsRecordingThenTellsTheWindow) {
    const Row& row = GetParam();
    StartSoundCue(kWindow, row.proc, row.code);
    scheduler.runUntil(10'000);
    if (row.sound == 0) {
        EXPECT_EQ(played(), std::vector<PlayedSound>{});
        EXPECT_EQ(posted(), std::vector{done(0)});
    } else {
        EXPECT_EQ(played(), std::vector{whole(row.sound, 0)});
        EXPECT_EQ(posted(), std::vector{done(lengthOf(row.sound))});
    }
}

const Row kRows[] = {
    {"Main", MainCueProc, CUE_INTRO, 190},
    {"Main", MainCueProc, CUE_FINAL_ANSWER, 193},
    {"Main", MainCueProc, CUE_CORRECT, 195},
    {"Main", MainCueProc, CUE_MILESTONE, 198},
    {"Main", MainCueProc, CUE_WRONG, 196},
    {"Main", MainCueProc, CUE_NEW_GAME, 199},
    {"Main", MainCueProc, CUE_FIFTY_FIFTY, 223},
    {"Main", MainCueProc, CUE_CLICK, 222},
    {"Main", MainCueProc, CUE_QUIET_EXIT, 0},
    {"Main", MainCueProc, CUE_QUIET_CREDITS, 0},
    {"Main", MainCueProc, 0, 0},
    {"Main", MainCueProc, 11, 0},
    {"Call", CallCueProc, 1, 236},
    {"Call", CallCueProc, 2, 237},
    {"Call", CallCueProc, 3, 238},
    {"Call", CallCueProc, 4, 239},
    {"Call", CallCueProc, 5, 240},
    {"Call", CallCueProc, 6, 241},
    {"Call", CallCueProc, 7, 242},
    {"Call", CallCueProc, 8, 243},
    {"Call", CallCueProc, 9, 244},
    {"Call", CallCueProc, CALL_CUE_RING, 245},
    {"Call", CallCueProc, CALL_CUE_ANSWER, 222},
    {"Call", CallCueProc, 10, 236},
    {"Call", CallCueProc, 0, 236},
    {"Call", CallCueProc, -3, 236},
    {"Call", CallCueProc, 99, 236},
    {"Results", ResultsCueProc, RESULTS_CUE_OPEN, 214},
    {"Results", ResultsCueProc, RESULTS_CUE_CLOSE, 192},
    {"Results", ResultsCueProc, RESULTS_CUE_CLEAR, 222},
    {"Results", ResultsCueProc, RESULTS_CUE_CLEARED, 221},
    {"Results", ResultsCueProc, 0, 0},
    {"Results", ResultsCueProc, 5, 0},
    {"AudienceChart", AudienceChartCueProc, 0, 201},
    {"AudienceChart", AudienceChartCueProc, 4, 201},
    {"AudienceClose", AudienceCloseCueProc, 0, 213},
    {"AudienceClose", AudienceCloseCueProc, 9, 213},
    {"EarnedSum", EarnedSumCueProc, 0, 197},
    {"EarnedSum", EarnedSumCueProc, 2, 197},
    {"Chooser", ChooserCueProc, 0, 235},
    {"Chooser", ChooserCueProc, 15, 235},
};

INSTANTIATE_TEST_SUITE_P(Every, CueTable, testing::ValuesIn(kRows), [](const auto& param) {
    const int code = param.param.code;
    return std::string(param.param.procedure) + "_" + (code < 0 ? "minus" : "") +
           std::to_string(code < 0 ? -code : code);
});

TEST_F(Cues, MainCuesWithSoundOffPlayNothingButStillReport) {
    g_bSoundOn = false;
    StartSoundCue(kWindow, MainCueProc, CUE_INTRO);
    StartSoundCue(kWindow, MainCueProc, CUE_WRONG);
    scheduler.runUntil(10'000);
    EXPECT_EQ(played(), std::vector<PlayedSound>{});
    EXPECT_EQ(posted(), (std::vector{done(0), done(0)}));
    EXPECT_FALSE(g_bIntroDone) << "an intro that was never heard has not finished";
}

TEST_F(Cues, TheIntroFinishesWhenItsRecordingEnds) {
    StartSoundCue(kWindow, MainCueProc, CUE_INTRO);
    scheduler.runUntil(7479);
    EXPECT_FALSE(g_bIntroDone);
    scheduler.runUntil(7480);
    EXPECT_TRUE(g_bIntroDone);
}

TEST_F(Cues, AClickDuringTheIntroCutsItAndFinishesItAtOnce) {
    StartSoundCue(kWindow, MainCueProc, CUE_INTRO);
    scheduler.runUntil(1000);
    StartSoundCue(kWindow, MainCueProc, CUE_CLICK);
    EXPECT_TRUE(g_bIntroDone);
    EXPECT_EQ(posted(), std::vector{done(1000)});
    scheduler.runUntil(10'000);
    EXPECT_EQ(played(), (std::vector{cut(190, 0, 1000), whole(222, 1000)}));
    EXPECT_EQ(posted(), (std::vector{done(1000), done(1140)}));
}

TEST_F(Cues, SoundSwitchedOffDuringTheIntroLetsItPlayOut) {
    StartSoundCue(kWindow, MainCueProc, CUE_INTRO);
    scheduler.runUntil(2000);
    g_bSoundOn = false;
    StartSoundCue(kWindow, MainCueProc, CUE_CORRECT); // silent now
    scheduler.runUntil(7479);
    EXPECT_FALSE(g_bIntroDone);
    // Switched on again: the click cuts the intro short, which then counts as heard.
    g_bSoundOn = true;
    StartSoundCue(kWindow, MainCueProc, CUE_CLICK);
    EXPECT_TRUE(g_bIntroDone);
    scheduler.runUntil(10'000);
    EXPECT_EQ(played(), (std::vector{cut(190, 0, 7479), whole(222, 7479)}));
}

TEST_F(Cues, TheCodeTravelsWithItsCue) {
    // The calling screen dials a digit every 250 ms: each tone is its own and plays out.
    for (int digit = 1; digit <= 9; ++digit) {
        StartSoundCue(kWindow, CallCueProc, digit);
        scheduler.advance(250);
    }
    std::vector<PlayedSound> expected;
    for (int digit = 1; digit <= 9; ++digit)
        expected.push_back(whole(235 + digit, 250 * (digit - 1)));
    EXPECT_EQ(played(), expected);
    EXPECT_EQ(posted().size(), 9u);
}

TEST_F(Cues, CuesStartedTogetherEachPlayTheirOwnRecordingInTurn) {
    StartSoundCue(kWindow, ResultsCueProc, RESULTS_CUE_CLEAR);
    StartSoundCue(kWindow, ResultsCueProc, RESULTS_CUE_CLEARED);
    StartSoundCue(kWindow, ResultsCueProc, RESULTS_CUE_OPEN);
    scheduler.runUntil(10'000);
    EXPECT_EQ(played(), (std::vector{cut(222, 0, 0), cut(221, 0, 0), whole(214, 0)}));
    EXPECT_EQ(posted(), (std::vector{done(0), done(0), done(1940)}));
}

TEST_F(Cues, ANullWindowIsToldNothing) {
    StartSoundCue(0, AudienceChartCueProc, 0);
    scheduler.runUntil(10'000);
    EXPECT_EQ(played(), std::vector{whole(201, 0)});
    EXPECT_EQ(posted(), std::vector<RecordingPoster::Posted>{});
}

TEST_F(Cues, WithSoundOffOtherWindowsStartNoCueAtAll) {
    struct CountingExecutor final : CueExecutor {
        void start(std::function<void()>) override { ++started; }
        void drain() override {}
        int started = 0;
    } counter;
    system.reset();
    system.emplace(g_embeddedSounds, player, counter, poster);
    for (CueProc proc : {CallCueProc, ResultsCueProc, AudienceChartCueProc, AudienceCloseCueProc,
                         EarnedSumCueProc, ChooserCueProc})
        StartSoundCueIfOn(false, kWindow, proc, 1);
    EXPECT_EQ(counter.started, 0);
    StartSoundCueIfOn(true, kWindow, EarnedSumCueProc, 0);
    EXPECT_EQ(counter.started, 1);
    system.reset();
}

TEST_F(Cues, TheClosingSoundPlaysOnTheCallingThreadOnlyAfterTheIntroWithSoundOn) {
    PlayClosingSound();
    EXPECT_EQ(played(), std::vector<PlayedSound>{}) << "intro not finished";
    g_bIntroDone = true;
    g_bSoundOn = false;
    PlayClosingSound();
    EXPECT_EQ(played(), std::vector<PlayedSound>{}) << "sound off";
    g_bSoundOn = true;
    PlayClosingSound();
    EXPECT_EQ(clock.monotonicMs(), 1400) << "the caller waited for it";
    EXPECT_EQ(played(), std::vector{whole(213, 0)});
    EXPECT_EQ(posted(), std::vector<RecordingPoster::Posted>{});
}

TEST_F(Cues, ClosingCutsOffWhatPlaysAndLetsTheCuesFinish) {
    StartSoundCue(kWindow, MainCueProc, CUE_INTRO);
    scheduler.runUntil(500);
    system.reset();
    EXPECT_EQ(played(), std::vector{cut(190, 0, 500)});
    EXPECT_TRUE(g_bIntroDone);
    EXPECT_EQ(posted(), std::vector{done(500)});
    StartSoundCue(kWindow, MainCueProc, CUE_CLICK);
    PlaySoundResource(222);
    EXPECT_EQ(played().size(), 1u) << "nothing installed, nothing plays";
}

const platform::EmbeddedFiles kNoRecordings{};

class CuesWithoutRecordings : public Cues {
protected:
    CuesWithoutRecordings() : Cues(kNoRecordings) {}
};

TEST_F(CuesWithoutRecordings, AMissingRecordingPlaysNothingAndTheCueGoesOn) {
    StartSoundCue(kWindow, MainCueProc, CUE_INTRO);
    EXPECT_TRUE(g_bIntroDone);
    StartSoundCue(kWindow, CallCueProc, 3);
    EXPECT_EQ(played(), std::vector<PlayedSound>{});
    EXPECT_EQ(posted(), (std::vector{done(0), done(0)}));
}

} // namespace
