#pragma once

#include <cstdint>

namespace core {

// Time is an input: the game reads calendar and monotonic time only through a Clock.
class Clock {
public:
    virtual ~Clock() = default;
    // Whole seconds of calendar time, as the C runtime's time() gives them.
    virtual std::int64_t calendarSeconds() const = 0;
    // Milliseconds of a monotonic clock with an arbitrary origin.
    virtual std::int64_t monotonicMs() const = 0;
};

// Seeds the random source with the clock's calendar second, as every drawing operation does first.
void seedFromClock(const Clock& clock);

// A clock that moves only when told to; tests and the headless backend use it.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::int64_t calendarStart = 1'700'000'000)
        : m_calendarStart(calendarStart) {}

    std::int64_t calendarSeconds() const override { return m_calendarStart + m_ms / 1000; }
    std::int64_t monotonicMs() const override { return m_ms; }

    void advance(std::int64_t ms) { m_ms += ms; }

private:
    std::int64_t m_calendarStart;
    std::int64_t m_ms = 0;
};

} // namespace core
