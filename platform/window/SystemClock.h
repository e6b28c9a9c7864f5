#pragma once

#include "core/Clock.h"

namespace platform {

// The real clock: the system's calendar and a monotonic clock.
class SystemClock final : public core::Clock {
public:
    std::int64_t calendarSeconds() const override;
    std::int64_t monotonicMs() const override;
};

} // namespace platform
