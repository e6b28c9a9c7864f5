#pragma once

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

// A private X server for tests that need a real window: Xvfb on a display number it picks
// itself (-displayfd), started with -noreset so clients do not pay a keyboard-map reload.
class XvfbServer {
public:
    // Null when no X server could be started (Xvfb missing or failing). The screen's size
    // decides the game window's scale: it opens at the largest whole multiple that fits.
    static std::optional<XvfbServer> start(const char* screen = "2048x1536x24") {
        int fds[2];
        if (pipe(fds) != 0)
            return std::nullopt;
        const std::string fd = std::to_string(fds[1]);
        const pid_t pid = fork();
        if (pid < 0) {
            close(fds[0]);
            close(fds[1]);
            return std::nullopt;
        }
        if (pid == 0) {
            // The server ends with the test, however the test ends, and keeps quiet: it must
            // not hold the test's output open.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-noreset",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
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
