#pragma once

#include "platform/audio/AudioPlayer.h"

#include <memory>

// The audio player of the SDL back end: one output device, opened when the player is made
// and kept open, fed from a callback; each recording is decoded on the thread that plays it
// and converted to the device's format piece by piece as the device asks for it.
namespace platform {

class SdlAudioPlayer final : public AudioPlayer {
public:
    // Opens the default output device. With none (or no audio at all) the player is silent.
    SdlAudioPlayer();
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    void play(int number, std::span<const unsigned char> image) override;
    void stop() override;

    // Whether an output device is open.
    bool hasDevice() const;

private:
    struct Device;
    std::unique_ptr<Device> m_device;
};

} // namespace platform
