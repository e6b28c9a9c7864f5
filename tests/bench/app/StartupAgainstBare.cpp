// Start-up and memory of the real game against a bare SDL program, side by side in one private
// Xvfb. The two are started in turn, one warm-up each and then the counted starts; the time
// from spawning a program to its window being mapped comes from the X server's own MapNotify,
// and the peak memory (the kernel's VmHWM) is read two seconds after the window maps. Prints
// the medians and their ratios.
//
//   startup_against_bare TARVELON BARE_SDL_PROGRAM [STARTS]
//
// The screen is 1280 x 1024, where the game opens at its picture's own size, as the bare
// program does; the game runs with SDL's dummy audio and a fresh data folder.

#include "support/TempFolder.h"
#include "support/XvfbServer.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kScreen = "1280x1024x24";
constexpr int kDefaultStarts = 5;
constexpr int kWarmUps = 1;
constexpr auto kMapLimit = std::chrono::seconds(20);
constexpr auto kSettleTime = std::chrono::seconds(2);

struct Start {
    double mappedMs = 0;
    double peakMiB = 0;
};

pid_t spawn(const char* program, const std::string& display, const std::string& dataFolder) {
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("TARVELON_DATA_DIR", dataFolder.c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Waits for a top-level window to be mapped; false after the limit.
bool waitForMap(Display* x, Clock::time_point limit) {
    const int fd = ConnectionNumber(x);
    for (;;) {
        while (XPending(x) > 0) {
            XEvent event;
            XNextEvent(x, &event);
            if (event.type == MapNotify)
                return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(limit - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, static_cast<int>(left.count()));
    }
}

std::optional<double> peakMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return std::nullopt;
}

std::optional<Start> measure(Display* x, const char* program, const std::string& display) {
    const TempFolder data;
    XSync(x, True); // forget earlier programs' events
    const Clock::time_point spawned = Clock::now();
    const pid_t pid = spawn(program, display, data.path().string());
    if (pid < 0)
        return std::nullopt;
    std::optional<Start> start;
    if (waitForMap(x, spawned + kMapLimit)) {
        const double mapped =
            std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
        std::this_thread::sleep_for(kSettleTime);
        if (const std::optional<double> peak = peakMiB(pid))
            start = Start{mapped, *peak};
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return start;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_against_bare TARVELON BARE_SDL_PROGRAM [STARTS]\n");
        return 2;
    }
    const int starts = argc > 3 ? std::max(1, std::atoi(argv[3])) : kDefaultStarts;
    std::optional<XvfbServer> server = XvfbServer::start(kScreen);
    if (!server) {
        std::fprintf(stderr, "no Xvfb\n");
        return 1;
    }
    Display* x = XOpenDisplay(server->display().c_str());
    if (!x)
        return 1;
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    const char* programs[] = {argv[1], argv[2]};
    std::vector<Start> results[2];
    for (int run = 0; run < kWarmUps + starts; ++run) {
        for (int p = 0; p < 2; ++p) {
            const std::optional<Start> start = measure(x, programs[p], server->display());
            if (!start) {
                std::fprintf(stderr, "%s showed no window\n", programs[p]);
                return 1;
            }
            if (run >= kWarmUps)
                results[p].push_back(*start);
        }
    }
    XCloseDisplay(x);
    double mapped[2];
    double peak[2];
    for (int p = 0; p < 2; ++p) {
        std::vector<double> times;
        std::vector<double> peaks;
        for (const Start& s : results[p]) {
            times.push_back(s.mappedMs);
            peaks.push_back(s.peakMiB);
        }
        mapped[p] = median(times);
        peak[p] = median(peaks);
    }
    std::printf("medians of %d starts on a %s screen\n", starts, kScreen);
    std::printf("%-28s %10s %10s\n", "", "tarvelon", "bare SDL");
    std::printf("%-28s %7.1f ms %7.1f ms  %.2fx\n", "spawn to mapped window", mapped[0], mapped[1],
                mapped[0] / mapped[1]);
    std::printf("%-28s %6.1f MiB %6.1f MiB  %.2fx\n", "peak RSS 2 s after mapping", peak[0],
                peak[1], peak[0] / peak[1]);
    return 0;
}
