#pragma once

#include "ui/CueExecutor.h"

#include "platform/VirtualScheduler.h"

// Runs cues as tasks of a virtual-time scheduler: a cue started now runs at once, until it
// waits for its recording to end, before `start` returns.
namespace ui {

class VirtualCueExecutor final : public CueExecutor {
public:
    explicit VirtualCueExecutor(platform::VirtualScheduler& scheduler) : m_scheduler(scheduler) {}
    // Lets every cue run to its end, as the threads of the game would.
    ~VirtualCueExecutor() override { drain(); }
    VirtualCueExecutor(const VirtualCueExecutor&) = delete;
    VirtualCueExecutor& operator=(const VirtualCueExecutor&) = delete;

    void start(std::function<void()> cue) override { m_scheduler.spawn(std::move(cue)); }
    void drain() override { m_scheduler.finish(); }

private:
    platform::VirtualScheduler& m_scheduler;
};

} // namespace ui
