#pragma once

#include "ui/CueExecutor.h"

#include <condition_variable>
#include <mutex>

// Runs each cue on a new worker thread that nobody joins. The executor only counts them, so
// that it can outlast them: destroying it waits until the running cues have finished.
namespace ui {

class ThreadCueExecutor final : public CueExecutor {
public:
    ThreadCueExecutor() = default;
    ~ThreadCueExecutor() override;
    ThreadCueExecutor(const ThreadCueExecutor&) = delete;
    ThreadCueExecutor& operator=(const ThreadCueExecutor&) = delete;

    void start(std::function<void()> cue) override;
    void drain() override;

private:
    std::mutex m_mutex;
    std::condition_variable m_idle;
    int m_running = 0;
};

} // namespace ui
