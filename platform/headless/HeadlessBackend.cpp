#include "platform/headless/HeadlessBackend.h"

#include "platform/draw/Canvas.h"

#include <chrono>

namespace platform {

HeadlessBackend::HeadlessBackend(std::int64_t calendarStart) : m_clock(calendarStart) {}

std::optional<InputEvent> HeadlessBackend::pollEvent() {
    if (m_events.empty())
        return std::nullopt;
    InputEvent event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

void HeadlessBackend::waitEvents(std::optional<std::int64_t> timerDeadlineMs) {
    for (;;) {
        // A sound cue that waits for a moment is as much a deadline as a timer.
        std::optional<std::int64_t> deadlineMs = timerDeadlineMs;
        if (const auto task = m_scheduler.nextDeadline();
            task && (!deadlineMs || *task < *deadlineMs))
            deadlineMs = task;
        {
            std::lock_guard lock(m_wakeMutex);
            if (m_woken) {
                m_woken = false;
                return;
            }
        }
        if (m_steps.empty()) {
            m_events.push_back(InputEvent::of(InputEvent::Kind::Shutdown));
            return;
        }
        Step& step = m_steps.front();
        switch (step.kind) {
        case Step::Kind::Input:
            for (InputEvent& event : step.events)
                m_events.push_back(std::move(event));
            m_steps.pop_front();
            return;
        case Step::Kind::Action: {
            std::function<void()> action = std::move(step.action);
            m_steps.pop_front();
            action();
            return;
        }
        case Step::Kind::Advance: {
            if (!m_advanceTarget)
                m_advanceTarget = m_clock.monotonicMs() + step.ms;
            if (deadlineMs && *deadlineMs < *m_advanceTarget) {
                moveTimeTo(*deadlineMs);
                return;
            }
            moveTimeTo(*m_advanceTarget);
            m_advanceTarget.reset();
            m_steps.pop_front();
            return;
        }
        case Step::Kind::When: {
            if (!m_whenStarted)
                m_whenStarted = m_clock.monotonicMs();
            if (step.condition()) {
                m_whenStarted.reset();
                m_steps.pop_front();
                continue;
            }
            const std::int64_t limit = *m_whenStarted + step.ms;
            if (deadlineMs && *deadlineMs <= limit) {
                moveTimeTo(*deadlineMs);
                return;
            }
            // Nothing will happen in virtual time: only another thread can help.
            if (!deadlineMs && waitForWake(kRealWaitLimitMs))
                return;
            fail("still waiting for " + step.description + " after " + std::to_string(step.ms) +
                 " ms");
            m_whenStarted.reset();
            m_steps.clear();
            continue;
        }
        }
    }
}

bool HeadlessBackend::waitForWake(int ms) {
    std::unique_lock lock(m_wakeMutex);
    const bool woken =
        m_wakeSignal.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_woken; });
    m_woken = false;
    return woken;
}

void HeadlessBackend::wake() {
    {
        std::lock_guard lock(m_wakeMutex);
        m_woken = true;
    }
    m_wakeSignal.notify_one();
}

void HeadlessBackend::setScreenSize(Size size) {
    if (size != m_presented.size())
        m_presented = Bitmap(size);
}

void HeadlessBackend::present(const Bitmap& screen, const Rect& changed) {
    if (screen.size() != m_presented.size())
        m_presented = Bitmap(screen.size());
    Canvas canvas(m_presented);
    canvas.blit(changed, screen, changed.topLeft());
    m_lastChanged = changed;
    ++m_presentCount;
}

std::optional<Backend::FrameAccess> HeadlessBackend::openFrame(const Rect& area) {
    if (m_openFrame || area.isEmpty() || area.intersected(m_presented.rect()) != area)
        return std::nullopt;
    m_openFrame = area;
    return FrameAccess{m_presented.row(area.top).data() + area.left, m_presented.width()};
}

void HeadlessBackend::presentOpenFrame() {
    if (!m_openFrame)
        return;
    m_lastChanged = *m_openFrame;
    m_openFrame.reset();
    ++m_presentCount;
}

void HeadlessBackend::fail(std::string what) {
    m_failures.push_back(std::move(what));
}

} // namespace platform
