#pragma once

#include "platform/VirtualScheduler.h"
#include "platform/audio/AudioPlayer.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

// The audio player of the headless back end: nothing is heard; every recording is written
// down and lasts its length in virtual time, so tests see the timing of sounds exactly.
namespace platform {

struct PlayedSound {
    enum class Ending { Playing, Finished, CutOff };
    int number = 0;
    std::int64_t startMs = 0;
    std::int64_t endMs = 0; // when it ended, or will end if nothing cuts it off
    Ending ending = Ending::Playing;

    bool operator==(const PlayedSound&) const = default;
};

class HeadlessAudioPlayer final : public AudioPlayer {
public:
    explicit HeadlessAudioPlayer(VirtualScheduler& scheduler);

    void play(int number, std::span<const unsigned char> image) override;
    void stop() override;

    // Everything played so far, in the order it started.
    std::vector<PlayedSound> played() const;

private:
    void cutCurrent(std::int64_t now);

    VirtualScheduler& m_scheduler;
    mutable std::mutex m_mutex;
    std::vector<PlayedSound> m_played;
    struct Current {
        std::size_t index = 0;
        VirtualScheduler::WaitId wait = 0;
    };
    std::optional<Current> m_current;
};

} // namespace platform
