/*
 * Runs each task on its own thread but lets one thread of control proceed at a time. m_running is
 * the baton: a task runs only while it points at that task, and the driving thread only while it
 * is null. Each side sleeps on its own condition variable (the task's `turn`, or m_driverTurn) and
 * hands the baton over under m_mutex. Ready tasks queue in m_ready and run in FIFO order through
 * runReady. releaseDue turns the earliest task deadlines in m_waits into ready tasks and moves the
 * clock to them.
 */
#include "platform/VirtualScheduler.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <system_error>
#include <thread>

namespace platform {

// Kept in a std::list so that addresses stay fixed. The thread lambda, m_ready, m_running and each
// Wait all hold raw pointers to tasks.
struct VirtualScheduler::Task {
    std::function<void()> body;
    std::thread thread;
    std::condition_variable turn;
    bool done = false;
};

namespace {

// The task the current thread runs, if it is one of a scheduler's.
thread_local void* t_task = nullptr;

} // namespace

VirtualScheduler::VirtualScheduler(core::VirtualClock& clock) : m_clock(clock) {}

VirtualScheduler::~VirtualScheduler() {
    finish();
}

void VirtualScheduler::finish() {
    assert(t_task == nullptr && "only the driving thread finishes the tasks");
    std::unique_lock lock(m_mutex);
    // Releasing task waits with no limit means the loop ends only when no task still waits on a
    // deadline.
    runReady(lock);
    while (releaseDue(std::numeric_limits<std::int64_t>::max(), lock))
        runReady(lock);
}

bool VirtualScheduler::spawn(std::function<void()> body) {
    assert(t_task == nullptr && "only the driving thread starts tasks");
    std::unique_lock lock(m_mutex);
    // Created under the lock, so the new thread blocks on m_mutex until runReady waits, and then
    // sleeps until it is given the turn.
    Task& task = m_tasks.emplace_back();
    task.body = std::move(body);
    try {
        task.thread = std::thread([this, &task] {
            t_task = &task;
            std::unique_lock own(m_mutex);
            task.turn.wait(own, [&] { return m_running == &task; });
            own.unlock();
            // The body runs without the lock because prepareWait, wait and wake take m_mutex
            // themselves.
            task.body();
            own.lock();
            task.done = true;
            m_running = nullptr;
            m_driverTurn.notify_one();
        });
    } catch (const std::system_error&) {
        // No thread was started, so the entry can be dropped at once.
        m_tasks.pop_back();
        return false;
    }
    makeReady(&task);
    runReady(lock);
    return true;
}

void VirtualScheduler::runUntil(std::int64_t ms) {
    assert(t_task == nullptr && "only the driving thread moves time");
    std::unique_lock lock(m_mutex);
    // A clock moved on by someone else leaves waits overdue: they end first.
    const std::int64_t target = std::max(ms, m_clock.monotonicMs());
    runReady(lock);
    while (releaseDue(target, lock))
        runReady(lock);
    // releaseDue never moves the clock past target, so this difference is zero or more.
    m_clock.advance(target - m_clock.monotonicMs());
}

std::optional<std::int64_t> VirtualScheduler::nextDeadline() const {
    std::lock_guard lock(m_mutex);
    std::optional<std::int64_t> next;
    for (const auto& [id, w] : m_waits) {
        // Unlike releaseDue, this also counts the driving thread's waits and waits that no task
        // has entered yet.
        if (!w.woken && !w.over && (!next || w.deadline < *next))
            next = w.deadline;
    }
    return next;
}

VirtualScheduler::WaitId VirtualScheduler::prepareWait(std::int64_t deadline) {
    std::lock_guard lock(m_mutex);
    const WaitId id = m_nextWait++;
    // The entry starts with no task. Until wait sets one, releaseDue ignores it.
    m_waits[id].deadline = deadline;
    return id;
}

bool VirtualScheduler::wait(WaitId id) {
    std::unique_lock lock(m_mutex);
    Wait& w = m_waits.at(id);
    if (t_task != nullptr) {
        Task* task = static_cast<Task*>(t_task);
        w.task = task;
        // A wait that is already woken or already due returns at once, without yielding.
        if (!w.woken && w.deadline > m_clock.monotonicMs()) {
            // Hand the turn back to the driving thread and sleep until given it again.
            m_running = nullptr;
            m_driverTurn.notify_one();
            task->turn.wait(lock, [&] { return m_running == task; });
        }
    } else {
        // The driving thread waits by running everything else until its own moment.
        runReady(lock);
        // Example: the driver waits until 100 while a task waits until 50. releaseDue moves the
        // clock to 50 and the task runs. Then no task wait is due by 100, so the clock jumps to
        // 100 and the call returns false.
        while (!w.woken && w.deadline > m_clock.monotonicMs()) {
            if (!releaseDue(w.deadline, lock))
                m_clock.advance(w.deadline - m_clock.monotonicMs());
            runReady(lock);
        }
    }
    const bool woken = w.woken;
    // The entry is gone afterwards, so a second wait on the same id throws from at().
    m_waits.erase(id);
    return woken;
}

void VirtualScheduler::wake(WaitId id) {
    std::lock_guard lock(m_mutex);
    const auto it = m_waits.find(id);
    // A wait already released by its deadline stays unwoken, so its wait returns false. Waking it
    // twice does nothing.
    if (it == m_waits.end() || it->second.woken || it->second.over)
        return;
    it->second.woken = true;
    if (it->second.task != nullptr)
        makeReady(it->second.task);
}

void VirtualScheduler::makeReady(Task* task) {
    m_ready.push_back(task);
}

// Caller holds the lock. Tasks made ready while another task runs are appended and run within the
// same call.
void VirtualScheduler::runReady(std::unique_lock<std::mutex>& lock) {
    while (!m_ready.empty()) {
        Task* task = m_ready.front();
        m_ready.pop_front();
        m_running = task;
        task->turn.notify_one();
        m_driverTurn.wait(lock, [&] { return m_running == nullptr; });
        if (task->done) {
            lock.unlock();
            task->thread.join();
            lock.lock();
            m_tasks.remove_if([&](const Task& t) { return &t == task; });
        }
    }
}

bool VirtualScheduler::releaseDue(std::int64_t limit, std::unique_lock<std::mutex>&) {
    // The earliest deadline among the tasks that wait; waits made at the same moment end in
    // the order they were made.
    std::optional<std::int64_t> earliest;
    for (const auto& [id, w] : m_waits) {
        if (w.task != nullptr && !w.woken && !w.over && (!earliest || w.deadline < *earliest))
            earliest = w.deadline;
    }
    if (!earliest || *earliest > limit)
        return false;
    // Waits made overdue by a clock moved from outside are released without moving the clock back.
    if (*earliest > m_clock.monotonicMs())
        m_clock.advance(*earliest - m_clock.monotonicMs());
    for (auto& [id, w] : m_waits) {
        if (w.task != nullptr && !w.woken && !w.over && w.deadline == *earliest) {
            w.over = true;
            makeReady(w.task);
        }
    }
    return true;
}

} // namespace platform
