// What sound costs: decoding and converting a recording for the device (the delay before a
// cue is heard), encoding IMA ADPCM at build time, and starting a cue on a worker thread or
// in virtual time.
#include "ImaAdpcm.h"
#include "Recording.h"
#include "res/sounds/Recordings.h"

#include "platform/EmbeddedFiles.h"
#include "platform/Message.h"
#include "platform/VirtualScheduler.h"
#include "platform/audio/HeadlessAudioPlayer.h"
#include "platform/sdl/WavDecoder.h"
#include "ui/SoundCues.h"
#include "ui/SoundSystem.h"
#include "ui/ThreadCueExecutor.h"
#include "ui/VirtualCueExecutor.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string>

namespace {

void decodeForDevice(benchmark::State& state) {
    const int number = int(state.range(0));
    const auto image = g_embeddedSounds.find(std::to_string(number));
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::decodeWav(image, 44100, 2));
    state.SetLabel(std::to_string(number));
}
BENCHMARK(decodeForDevice)
    ->Arg(190)
    ->Arg(193)
    ->Arg(222)
    ->Arg(223)
    ->Arg(243)
    ->Unit(benchmark::kMillisecond);

void encodeOneSecond(benchmark::State& state) {
    const soundgen::Recording theme = soundgen::makeRecording(*soundgen::findRecording(190));
    std::vector<std::int16_t> second(8000);
    for (std::size_t i = 0; i < second.size(); ++i)
        second[i] = std::int16_t(std::lround(theme.master.samples[40000 + i] * 32767.0f));
    for (auto _ : state)
        benchmark::DoNotOptimize(soundgen::encodeImaAdpcm(second, 256, 29000));
}
BENCHMARK(encodeOneSecond)->Unit(benchmark::kMillisecond);

struct NoPoster final : platform::MessagePoster {
    void post(const platform::Message&) override {}
};

// One click cue, start to end, as the headless whole-game tests run it.
void virtualCue(benchmark::State& state) {
    core::VirtualClock clock;
    platform::VirtualScheduler scheduler(clock);
    platform::HeadlessAudioPlayer player(scheduler);
    ui::VirtualCueExecutor executor(scheduler);
    NoPoster poster;
    ui::SoundSystem sounds(g_embeddedSounds, player, executor, poster);
    for (auto _ : state) {
        ui::StartSoundCue(1, ui::MainCueProc, ui::CUE_CLICK);
        scheduler.advance(200);
    }
}
BENCHMARK(virtualCue)->Unit(benchmark::kMicrosecond);

// From starting a cue to its procedure running on its worker thread.
void threadCueStart(benchmark::State& state) {
    ui::ThreadCueExecutor executor;
    std::mutex mutex;
    std::condition_variable ran;
    for (auto _ : state) {
        bool done = false;
        executor.start([&] {
            std::lock_guard lock(mutex);
            done = true;
            ran.notify_one();
        });
        std::unique_lock lock(mutex);
        ran.wait(lock, [&] { return done; });
    }
    executor.drain();
}
BENCHMARK(threadCueStart)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
