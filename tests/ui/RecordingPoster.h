#pragma once

#include "core/Clock.h"
#include "platform/Message.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

// Stands in for the event loop: keeps every message posted to it, with the clock's time.
class RecordingPoster final : public platform::MessagePoster {
public:
    struct Posted {
        platform::Message message;
        std::int64_t atMs = 0;
        bool operator==(const Posted& o) const {
            return message.target == o.message.target && message.id == o.message.id &&
                   message.wParam == o.message.wParam && message.lParam == o.message.lParam &&
                   atMs == o.atMs;
        }
    };

    explicit RecordingPoster(const core::Clock* clock = nullptr) : m_clock(clock) {}

    void post(const platform::Message& message) override {
        std::lock_guard lock(m_mutex);
        m_posted.push_back({message, m_clock ? m_clock->monotonicMs() : 0});
        m_arrived.notify_all();
    }

    std::vector<Posted> posted() const {
        std::lock_guard lock(m_mutex);
        return m_posted;
    }

    // Waits up to `timeout` for `count` messages in all; true when they are there.
    bool waitFor(std::size_t count, std::chrono::milliseconds timeout) {
        std::unique_lock lock(m_mutex);
        return m_arrived.wait_for(lock, timeout, [&] { return m_posted.size() >= count; });
    }

private:
    const core::Clock* m_clock;
    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<Posted> m_posted;
};
