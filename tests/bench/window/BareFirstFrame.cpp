// Start to the first presented frame, the baseline: a bare SDL program that opens a 944 x 604
// window, presents one picture and ends. Run it and game_first_frame in the same X server
// (DISPLAY) under a whole-process timer to compare start-up time and peak memory; each also
// prints its own time from main() to the frame on the display.

#include "BareSdlWindow.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main() {
    const auto start = std::chrono::steady_clock::now();
    if (!std::getenv("DISPLAY")) {
        std::puts("set DISPLAY to an X server");
        return 1;
    }
    std::string error;
    std::unique_ptr<BareSdlWindow> window = BareSdlWindow::open(error);
    if (!window) {
        std::printf("no window: %s\n", error.c_str());
        return 1;
    }
    const std::vector<std::uint32_t> picture(
        static_cast<std::size_t>(BareSdlWindow::kWidth) * BareSdlWindow::kHeight, 0x007CC3);
    window->present(picture.data());
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    std::printf("first frame after %.1f ms\n", elapsed.count());
    return 0;
}
