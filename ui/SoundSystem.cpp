#include "ui/SoundSystem.h"

#include "ui/SoundCues.h"

#include <cassert>
#include <string>

namespace ui {

namespace {

std::atomic<SoundSystem*> g_current = nullptr;

} // namespace

SoundSystem::SoundSystem(const platform::EmbeddedFiles& recordings, platform::AudioPlayer& player,
                         CueExecutor& executor, platform::MessagePoster& poster)
    : m_recordings(recordings), m_player(player), m_executor(executor), m_poster(poster) {
    SoundSystem* none = nullptr;
    [[maybe_unused]] const bool installed = g_current.compare_exchange_strong(none, this);
    assert(installed && "one sound system at a time");
}

SoundSystem::~SoundSystem() {
    m_closing = true;
    m_player.stop();
    m_executor.drain();
    g_current = nullptr;
}

SoundSystem* SoundSystem::current() {
    return g_current.load();
}

void SoundSystem::play(int number) {
    if (m_closing)
        return;
    const auto image = m_recordings.find(std::to_string(number));
    if (!image.empty())
        m_player.play(number, image);
}

void SoundSystem::start(std::function<void()> cue) {
    if (!m_closing)
        m_executor.start(std::move(cue));
}

void SoundSystem::postSoundDone(platform::WindowHandle window) {
    if (window != 0)
        m_poster.post({window, WM_SOUNDDONE, 0, 0});
}

} // namespace ui
