#pragma once

#include "platform/draw/Bitmap.h"
#include "platform/headless/HeadlessBackend.h"

#include <cstdint>
#include <map>

// Keeps what the headless display shows at chosen moments of virtual time, also in the middle
// of an animation that blocks the interface thread: each moment is watched by a task of the
// backend's scheduler, which runs while the interface thread sleeps through that moment.
// Start it on the interface thread, before the animation.
class FrameGrabber {
public:
    explicit FrameGrabber(platform::HeadlessBackend& backend) : m_backend(backend) {}

    // Keeps the display as it is at `ms` (monotonic virtual time).
    void grabAt(std::int64_t ms) {
        platform::VirtualScheduler& scheduler = m_backend.scheduler();
        scheduler.spawn([this, ms, &scheduler] {
            scheduler.wait(scheduler.prepareWait(ms));
            m_frames[ms] = m_backend.presented();
        });
    }
    // The display at `ms`; an empty picture when that moment was not reached.
    platform::Bitmap at(std::int64_t ms) const {
        const auto it = m_frames.find(ms);
        return it == m_frames.end() ? platform::Bitmap() : it->second;
    }

private:
    platform::HeadlessBackend& m_backend;
    std::map<std::int64_t, platform::Bitmap> m_frames;
};
