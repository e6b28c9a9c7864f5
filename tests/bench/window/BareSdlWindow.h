#pragma once

#include <cstdint>
#include <memory>
#include <string>

// The baseline for our own window layer: what a bare SDL program does to show a software
// picture, and nothing more. A 944 x 604 window on SDL's software renderer (with the window
// surface kept off GL) and a streaming texture that is updated whole and copied for each frame.
class BareSdlWindow {
public:
    static constexpr int kWidth = 944;
    static constexpr int kHeight = 604;

    // Starts SDL's video and opens the window; null, with the reason, when there is no display.
    static std::unique_ptr<BareSdlWindow> open(std::string& error);
    ~BareSdlWindow();
    BareSdlWindow(const BareSdlWindow&) = delete;
    BareSdlWindow& operator=(const BareSdlWindow&) = delete;

    // Shows a whole picture of kWidth x kHeight XRGB pixels.
    void present(const std::uint32_t* pixels);

private:
    struct Handles;
    explicit BareSdlWindow(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> m_handles;
};
