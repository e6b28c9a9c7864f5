#include "ui/ThreadCueExecutor.h"

#include <system_error>
#include <thread>

namespace ui {

ThreadCueExecutor::~ThreadCueExecutor() {
    drain();
}

void ThreadCueExecutor::drain() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [&] { return m_running == 0; });
}

void ThreadCueExecutor::start(std::function<void()> cue) {
    {
        std::lock_guard lock(m_mutex);
        ++m_running;
    }
    try {
        std::thread([this, cue = std::move(cue)] {
            cue();
            // Notified under the lock: once it is released this thread no longer touches
            // the executor, which may then be destroyed.
            std::lock_guard lock(m_mutex);
            if (--m_running == 0)
                m_idle.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        std::lock_guard lock(m_mutex);
        --m_running;
    }
}

} // namespace ui
