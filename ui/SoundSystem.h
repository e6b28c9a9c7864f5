#pragma once

#include "ui/CueExecutor.h"

#include "platform/EmbeddedFiles.h"
#include "platform/Message.h"
#include "platform/audio/AudioPlayer.h"

#include <atomic>

// What the sound cues play through: the recordings by number, the audio player, the executor
// the cues run on, and the poster that carries their completion messages. Making one installs
// it for PlaySoundResource and StartSoundCue (one at a time); until then, and after it is
// gone, sounds are silent and cues are dropped. It borrows all four, which must outlive it.
namespace ui {

class SoundSystem {
public:
    SoundSystem(const platform::EmbeddedFiles& recordings, platform::AudioPlayer& player,
                CueExecutor& executor, platform::MessagePoster& poster);
    // Cuts off what plays, lets the running cues finish (silently), then uninstalls.
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // The installed system, or nullptr.
    static SoundSystem* current();

    // Plays recording `number` on the calling thread; nothing when there is none.
    void play(int number);
    void start(std::function<void()> cue);
    // Posts the completion message; a null window gets none.
    void postSoundDone(platform::WindowHandle window);

private:
    const platform::EmbeddedFiles& m_recordings;
    platform::AudioPlayer& m_player;
    CueExecutor& m_executor;
    platform::MessagePoster& m_poster;
    std::atomic<bool> m_closing = false;
};

} // namespace ui
