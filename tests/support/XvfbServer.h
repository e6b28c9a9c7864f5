#pragma once

#include <csignal>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

// A private X server for tests that need a real window: Xvfb on a display number it picks
// itself (-displayfd), started with -noreset so clients do not pay a keyboard-map reload.
class XvfbServer {
public:
    // Null when no X server could be started (Xvfb missing or failing).
    static std::optional<XvfbServer> start() {
        int fds[2];
        if (pipe(fds) != 0)
            return std::nullopt;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",        "-displayfd", fd.c_str(),  "-screen", "0",
                              "1280x800x24", "-noreset",   "-nolisten", "tcp",     nullptr};
        pid_t pid = 0;
        const int spawned =
            posix_spawnp(&pid, "Xvfb", nullptr, nullptr, const_cast<char* const*>(argv), environ);
        close(fds[1]);
        if (spawned != 0) {
            close(fds[0]);
            return std::nullopt;
        }
        XvfbServer server(pid);
        // The server writes its display number once it accepts clients.
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        while (poll(&wait, 1, 10'000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number.push_back(c);
        }
        close(fds[0]);
        if (number.empty())
            return std::nullopt;
        server.m_display = ":" + number;
        return server;
    }

    XvfbServer(XvfbServer&& other) noexcept
        : m_pid(std::exchange(other.m_pid, 0)), m_display(std::move(other.m_display)) {}
    XvfbServer& operator=(XvfbServer&&) = delete;
    ~XvfbServer() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    const std::string& display() const { return m_display; }

private:
    explicit XvfbServer(pid_t pid) : m_pid(pid) {}

    pid_t m_pid = 0;
    std::string m_display;
};
