// The bare SDL program the game's start-up and memory are held to: it opens a 944 x 604
// window, presents one picture through a streaming texture and waits until it is closed (or
// sent SIGTERM), as a game waiting at its first screen does.

#include "BareSdlWindow.h"

#include <SDL.h>

#include <cstdio>
#include <vector>

int main() {
    std::string error;
    std::unique_ptr<BareSdlWindow> window = BareSdlWindow::open(error);
    if (!window) {
        std::printf("no window: %s\n", error.c_str());
        return 1;
    }
    const std::vector<std::uint32_t> picture(
        static_cast<std::size_t>(BareSdlWindow::kWidth) * BareSdlWindow::kHeight, 0x007CC3);
    window->present(picture.data());
    SDL_Event event;
    while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED)
            window->present(picture.data());
    }
    return 0;
}
