// SDL2 audio: implements playing one recording at a time through the default output device,
// with any number of threads asking. Does not mix: a new recording replaces the current one.
#include "platform/sdl/SdlAudioPlayer.h"

#include "platform/audio/WavImage.h"
#include "platform/sdl/SdlWav.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>

namespace platform {

// A recording converted to the device's format a little at a time, as the device asks for it:
// only the decoded recording is held, never the whole of it in the device's format.
class ConvertingStream {
public:
    ConvertingStream(SdlWav wav, const SDL_AudioSpec& device)
        : m_wav(std::move(wav)),
          m_stream(SDL_NewAudioStream(m_wav.spec().format, m_wav.spec().channels, m_wav.spec().freq,
                                      device.format, device.channels, device.freq)) {}
    ConvertingStream(const ConvertingStream&) = delete;
    ConvertingStream& operator=(const ConvertingStream&) = delete;
    ~ConvertingStream() {
        if (m_stream)
            SDL_FreeAudioStream(m_stream);
    }

    bool isOpen() const { return m_stream != nullptr; }

    // Fills up to `length` bytes; fewer at the end of the recording, 0 once it has all played.
    std::size_t read(Uint8* out, std::size_t length) {
        const std::span<const Uint8> samples = m_wav.samples();
        while (static_cast<std::size_t>(SDL_AudioStreamAvailable(m_stream)) < length &&
               m_fed < samples.size()) {
            const std::size_t n = std::min(kFeedBytes, samples.size() - m_fed);
            if (SDL_AudioStreamPut(m_stream, samples.data() + m_fed, static_cast<int>(n)) != 0)
                m_fed = samples.size();
            else
                m_fed += n;
            if (m_fed == samples.size())
                SDL_AudioStreamFlush(m_stream);
        }
        const int got = SDL_AudioStreamGet(m_stream, out, static_cast<int>(length));
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }

private:
    // The recording is handed to the converter in pieces of this size, a whole number of frames
    // of any format SDL decodes to. SDL 2.26's converter drops part of a larger piece (of a
    // few kilobytes) when it resamples; pieces this small come out whole.
    static constexpr std::size_t kFeedBytes = 512;

    SdlWav m_wav;
    SDL_AudioStream* m_stream;
    std::size_t m_fed = 0;
};

struct SdlAudioPlayer::Device {
    static void SDLCALL feed(void* self, Uint8* stream, int length) {
        static_cast<Device*>(self)->fill(stream, std::size_t(length));
    }

    // Runs on SDL's audio thread.
    void fill(Uint8* stream, std::size_t length) {
        std::lock_guard lock(mutex);
        std::size_t n = 0;
        if (playing) {
            n = playing->read(stream, length);
            if (n < length) {
                playing.reset();
                finished = generation;
                changed.notify_all();
            }
        }
        std::memset(stream + n, spec.silence, length - n);
    }

    bool audioStarted = false;
    SDL_AudioDeviceID id = 0;
    SDL_AudioSpec spec{};

    std::mutex mutex;
    std::condition_variable changed;
    std::unique_ptr<ConvertingStream> playing; // the current recording
    std::uint64_t generation = 0;              // counts recordings started or stopped
    std::uint64_t finished = 0; // the generation whose recording has played to its end
};

SdlAudioPlayer::SdlAudioPlayer() : m_device(std::make_unique<Device>()) {
    SdlWav::prepare();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    m_device->audioStarted = true;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &Device::feed;
    wanted.userdata = m_device.get();
    m_device->id =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &m_device->spec, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (m_device->id != 0)
        SDL_PauseAudioDevice(m_device->id, 0);
}

SdlAudioPlayer::~SdlAudioPlayer() {
    stop();
    if (m_device->id != 0)
        SDL_CloseAudioDevice(m_device->id);
    if (m_device->audioStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioPlayer::hasDevice() const {
    return m_device->id != 0;
}

namespace {

// SDL keeps data of its own (its error text) for every thread that calls it, and frees it at the
// thread's end only for threads SDL started: a cue's worker, started by us, frees it itself.
struct SdlThreadDataRelease {
    SdlThreadDataRelease() = default;
    SdlThreadDataRelease(const SdlThreadDataRelease&) = delete;
    SdlThreadDataRelease& operator=(const SdlThreadDataRelease&) = delete;
    ~SdlThreadDataRelease() { SDL_TLSCleanup(); }
};

} // namespace

void SdlAudioPlayer::play(int, std::span<const unsigned char> image) {
    const SdlThreadDataRelease release;
    Device& d = *m_device;
    if (d.id == 0 || !WavImage::parse(image))
        return;
    // The request counts from now, though decoding takes a while: it silences the current
    // recording at once, and a later request (or stop) made while it decodes wins over it.
    std::unique_lock lock(d.mutex);
    const std::uint64_t mine = ++d.generation;
    std::unique_ptr<ConvertingStream> cut = std::move(d.playing);
    d.changed.notify_all();
    lock.unlock();
    cut.reset();
    std::optional<SdlWav> wav = SdlWav::load(image);
    if (!wav || wav->samples().empty())
        return;
    auto recording = std::make_unique<ConvertingStream>(std::move(*wav), d.spec);
    if (!recording->isOpen())
        return;
    lock.lock();
    if (d.generation != mine)
        return;
    d.playing = std::move(recording);
    d.changed.wait(lock, [&] { return d.generation != mine || d.finished == mine; });
}

void SdlAudioPlayer::stop() {
    Device& d = *m_device;
    std::unique_ptr<ConvertingStream> cut;
    std::lock_guard lock(d.mutex);
    ++d.generation;
    cut = std::move(d.playing);
    d.changed.notify_all();
}

} // namespace platform
