#pragma once

#include "core/Clock.h"
#include "platform/VirtualScheduler.h"
#include "platform/window/Backend.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// The headless backend: no desktop at all. Time is virtual: waiting jumps to the next due
// timer and a sleep advances the clock. Time moves through the backend's scheduler, so the
// sound cues and recordings that run on it (in the game, worker threads and the audio device)
// keep pace with the windows' timers. Input comes from a script of steps that the event
// loops consume in order, whichever nested loop is running; each step is taken only when the
// loop is idle (nothing to handle, paint or tick), so every step sees a settled screen. When
// the script is done and the loop would wait, every loop is shut down. Presented frames are
// kept as one screen picture; cursors, text input, title and icon are recorded.
// Not implemented: real time, clipboard other than a text set by the test.
namespace platform {

class HeadlessBackend final : public Backend {
public:
    struct Step {
        enum class Kind { Input, Advance, When, Action };
        Kind kind = Kind::Action;
        std::vector<InputEvent> events;
        int ms = 0;
        std::function<bool()> condition;
        std::function<void()> action;
        std::string description;
    };

    explicit HeadlessBackend(std::int64_t calendarStart = 1'700'000'000);

    // Runs what plays alongside the windows in virtual time: the sound cues and the headless
    // audio player.
    VirtualScheduler& scheduler() { return m_scheduler; }
    void addStep(Step step) { m_steps.push_back(std::move(step)); }
    // Input handled as soon as the loop looks for it.
    void inject(InputEvent event) { m_events.push_back(std::move(event)); }
    bool scriptDone() const { return m_steps.empty() && m_events.empty(); }
    // What went wrong in the script (a condition that never held), in order.
    const std::vector<std::string>& failures() const { return m_failures; }

    void setClipboardText(std::u16string text) { m_clipboard = std::move(text); }
    const Bitmap& presented() const { return m_presented; }
    long presentCount() const { return m_presentCount; }
    // The rectangle that the last frame changed.
    Rect lastChanged() const { return m_lastChanged; }
    const Cursor* cursor() const { return m_cursor; }
    bool textInput() const { return m_textInput; }
    const std::u16string& title() const { return m_title; }

    const core::Clock& clock() const override { return m_clock; }
    std::optional<InputEvent> pollEvent() override;
    void waitEvents(std::optional<std::int64_t> deadlineMs) override;
    void wake() override;
    void sleep(int ms) override { m_scheduler.advance(ms); }
    void setScreenSize(Size size) override;
    void present(const Bitmap& screen, const Rect& changed) override;
    // The presented picture is the frame, as the SDL backend's texture is.
    std::optional<FrameAccess> openFrame(const Rect& area) override;
    void presentOpenFrame() override;
    void setTitle(std::u16string_view title) override { m_title = title; }
    void setIcon(const AlphaPicture& icon) override { m_icon = icon; }
    void setCursor(const Cursor* cursor) override { m_cursor = cursor; }
    void setTextInput(bool on) override { m_textInput = on; }
    std::u16string clipboardText() override { return m_clipboard; }

private:
    void fail(std::string what);
    // Waits in real time for a post from another thread; false when none came.
    bool waitForWake(int ms);
    // Moves time on to `ms`, letting the scheduler's tasks run on the way.
    void moveTimeTo(std::int64_t ms) { m_scheduler.runUntil(ms); }

    core::VirtualClock m_clock;
    VirtualScheduler m_scheduler{m_clock};
    std::deque<Step> m_steps;
    std::deque<InputEvent> m_events;
    std::optional<std::int64_t> m_advanceTarget;
    std::optional<std::int64_t> m_whenStarted;
    std::vector<std::string> m_failures;
    // How long a condition step may wait for a post from another thread when no timer is due.
    static constexpr int kRealWaitLimitMs = 5000;

    std::mutex m_wakeMutex;
    std::condition_variable m_wakeSignal;
    bool m_woken = false;

    Bitmap m_presented;
    long m_presentCount = 0;
    Rect m_lastChanged;
    std::optional<Rect> m_openFrame;
    const Cursor* m_cursor = nullptr;
    bool m_textInput = false;
    std::u16string m_title;
    AlphaPicture m_icon;
    std::u16string m_clipboard;
};

} // namespace platform
