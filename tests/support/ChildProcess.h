#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// Waits for a child process and tells whether it exited with status 0.
inline testing::AssertionResult exitedCleanly(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return testing::AssertionFailure() << "no child " << child;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return testing::AssertionSuccess();
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return testing::AssertionFailure() << "the child hung";
    if (WIFSIGNALED(status))
        return testing::AssertionFailure() << "the child died of signal " << WTERMSIG(status);
    return testing::AssertionFailure() << "the child exited with " << WEXITSTATUS(status);
}

// Starts `body` in a child process that ends with status 0 when it returns true. An alarm ends
// a child that hangs, so a regression shows as a failure rather than a stuck suite.
inline pid_t startChild(const std::function<bool()>& body, unsigned seconds = 20) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(body() ? 0 : 1);
    }
    return child;
}

inline testing::AssertionResult inChild(const std::function<bool()>& body) {
    const pid_t child = startChild(body);
    if (child < 0)
        return testing::AssertionFailure() << "fork failed";
    return exitedCleanly(child);
}
