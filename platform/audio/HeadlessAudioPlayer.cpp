// Headless audio: implements the timing of playback in virtual time and a record of what was
// played. Decodes nothing and needs no SDL; an image that cannot be read plays nothing.
#include "platform/audio/HeadlessAudioPlayer.h"

#include "platform/audio/WavImage.h"

namespace platform {

HeadlessAudioPlayer::HeadlessAudioPlayer(VirtualScheduler& scheduler) : m_scheduler(scheduler) {}

void HeadlessAudioPlayer::play(int number, std::span<const unsigned char> image) {
    const std::optional<WavImage> wav = WavImage::parse(image);
    if (!wav)
        return;
    const std::int64_t start = m_scheduler.now();
    const std::int64_t end = start + wav->durationMs();
    const VirtualScheduler::WaitId wait = m_scheduler.prepareWait(end);
    std::size_t index;
    {
        std::lock_guard lock(m_mutex);
        cutCurrent(start);
        index = m_played.size();
        m_played.push_back({number, start, end, PlayedSound::Ending::Playing});
        m_current = Current{index, wait};
    }
    const bool cut = m_scheduler.wait(wait);
    if (!cut) {
        std::lock_guard lock(m_mutex);
        m_played[index].ending = PlayedSound::Ending::Finished;
        m_current.reset();
    }
}

void HeadlessAudioPlayer::stop() {
    std::lock_guard lock(m_mutex);
    cutCurrent(m_scheduler.now());
}

std::vector<PlayedSound> HeadlessAudioPlayer::played() const {
    std::lock_guard lock(m_mutex);
    return m_played;
}

void HeadlessAudioPlayer::cutCurrent(std::int64_t now) {
    if (!m_current)
        return;
    PlayedSound& sound = m_played[m_current->index];
    sound.ending = PlayedSound::Ending::CutOff;
    sound.endMs = now;
    m_scheduler.wake(m_current->wait);
    m_current.reset();
}

} // namespace platform
