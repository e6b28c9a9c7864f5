#include "core/Clock.h"

#include "core/Random.h"

namespace core {

void seedFromClock(const Clock& clock) {
    // time() is truncated to the 32-bit seed as srand((unsigned)time(NULL)) does.
    srand(static_cast<std::uint32_t>(clock.calendarSeconds()));
}

} // namespace core
