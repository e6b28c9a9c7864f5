#pragma once

#include "core/Clock.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>

// Threads of control that run in virtual time, one at a time, in a fixed order, so that
// tests of timing are deterministic. Each task is a real thread (so the code it runs may block
// as it would in the game), but it runs only while the driving thread lets it: the driving
// thread (the one that owns the clock: a test, or the headless interface thread) starts tasks,
// and moves time on only when every task is waiting for a moment in virtual time.
namespace platform {

class VirtualScheduler {
public:
    explicit VirtualScheduler(core::VirtualClock& clock);
    // Finishes every task first.
    ~VirtualScheduler();
    VirtualScheduler(const VirtualScheduler&) = delete;
    VirtualScheduler& operator=(const VirtualScheduler&) = delete;

    // Driving thread only. Starts the task now and runs it, and every task it lets go, until
    // all are waiting or done. False when no thread could be started for it.
    bool spawn(std::function<void()> task);
    // Driving thread only. Moves time on to `ms`, stopping at every moment a task waits for
    // (in order) to let it run. Time never goes back: a later clock stays as it is.
    void runUntil(std::int64_t ms);
    void advance(std::int64_t ms) { runUntil(now() + ms); }
    // Driving thread only. Runs every task to its end, moving time on as far as they need.
    void finish();
    // The next moment a task waits for, if any.
    std::optional<std::int64_t> nextDeadline() const;

    std::int64_t now() const { return m_clock.monotonicMs(); }

    // One wait in virtual time, made by a task or by the driving thread.
    using WaitId = std::uint64_t;
    // Registers a wait that ends at `deadline` unless woken first.
    WaitId prepareWait(std::int64_t deadline);
    // Blocks until the wait's deadline or until it is woken; true when woken. A task lets the
    // others run meanwhile; the driving thread runs them and moves time on itself, as a sleep
    // of the interface thread does.
    bool wait(WaitId id);
    // Ends a wait early. Called by whichever thread of control is running.
    void wake(WaitId id);

private:
    struct Task;
    struct Wait {
        std::int64_t deadline = 0;
        bool woken = false;
        bool over = false;
        Task* task = nullptr; // null for the driving thread
    };

    void runReady(std::unique_lock<std::mutex>& lock);
    // Ends the earliest waits due at or before `limit`, moving the clock to them.
    bool releaseDue(std::int64_t limit, std::unique_lock<std::mutex>& lock);
    void makeReady(Task* task);

    core::VirtualClock& m_clock;
    mutable std::mutex m_mutex;
    std::condition_variable m_driverTurn;
    std::list<Task> m_tasks;
    std::list<Task*> m_ready;
    Task* m_running = nullptr; // the task that runs now; null: the driving thread runs
    std::map<WaitId, Wait> m_waits;
    WaitId m_nextWait = 1;
};

} // namespace platform
