#pragma once

#include <span>

// Plays recordings: in-memory RIFF/WAVE images (PCM 8/16-bit or IMA ADPCM, mono or stereo).
namespace platform {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;

    // Plays the image synchronously on the calling thread and returns when it has ended. At
    // most one recording is heard at a time: a new one cuts the playing one off, whose call
    // then returns at once. With no device, or an image that is not a RIFF/WAVE recording of
    // a supported format, nothing is heard, the playing recording goes on, and the call
    // returns at once. `number` names the recording to whoever records what was played. Any
    // thread may call it; requests take effect in the order they were made.
    virtual void play(int number, std::span<const unsigned char> image) = 0;
    // Cuts off whatever plays; its call returns at once.
    virtual void stop() = 0;
};

} // namespace platform
