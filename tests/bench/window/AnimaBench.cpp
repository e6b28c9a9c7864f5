// One frame of each window animation (the burst's four quarters, the blinds' strips): drawn
// on the screen picture and presented through SDL under Xvfb, with the pauses between frames
// left out so that only the drawing and presenting are measured, in wall-clock time (the X
// server's share included). Budget: 4 ms a frame.

#include "platform/draw/FontLibrary.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/window/ResourceTable.h"
#include "platform/window/WindowSystem.h"
#include "res/fonts/Fonts.h"
#include "support/XvfbBenchmarks.h"
#include "support/XvfbServer.h"
#include "ui/CWindowAnima.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace platform;

namespace {

// The SDL backend with the animation's pauses taken out.
class NoPauses final : public Backend {
public:
    explicit NoPauses(Backend& backend) : m_backend(backend) {}
    const core::Clock& clock() const override { return m_backend.clock(); }
    std::optional<InputEvent> pollEvent() override { return m_backend.pollEvent(); }
    void waitEvents(std::optional<std::int64_t> deadlineMs) override {
        m_backend.waitEvents(deadlineMs);
    }
    void wake() override { m_backend.wake(); }
    void sleep(int /*ms*/) override {}
    void setScreenSize(Size size) override { m_backend.setScreenSize(size); }
    void present(const Bitmap& screen, const Rect& changed) override {
        m_backend.present(screen, changed);
    }
    void setTitle(std::u16string_view title) override { m_backend.setTitle(title); }
    void setIcon(const AlphaPicture& icon) override { m_backend.setIcon(icon); }
    void setCursor(const Cursor* cursor) override { m_backend.setCursor(cursor); }
    void setTextInput(bool on) override { m_backend.setTextInput(on); }
    std::u16string clipboardText() override { return m_backend.clipboardText(); }

private:
    Backend& m_backend;
};

class Plain : public Window {
public:
    explicit Plain(Colour colour) : m_colour(colour) {}
    Colour backgroundColour() const override { return m_colour; }

private:
    Colour m_colour;
};

// The game window as the desktop and the chooser's picture, on SDL without pauses.
struct Desk {
    explicit Desk(Backend& backend) : noPauses(backend), windows(noPauses, resources) {
        resources.addBitmap(CWindowAnima::kChooserPicture, Bitmap(439, 493, rgb(60, 30, 140)));
        game.create(nullptr, {0, 0, 944, 604}, WindowStyle::Popup | WindowStyle::Visible);
        chooser.create(nullptr, {252, 55, 691, 548}, WindowStyle::Popup);
        windows.paintAll();
    }
    ~Desk() {
        chooser.destroyWindow();
        game.destroyWindow();
    }

    NoPauses noPauses;
    ResourceTable resources;
    WindowSystem windows;
    Plain game{rgb(0, 124, 195)};
    Plain chooser{rgb(60, 30, 140)};
};

// Seconds per frame, from the frames each animation presents.
void reportFrames(benchmark::State& state, long frames) {
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SdlBurstHideFrame(benchmark::State& state) {
    std::unique_ptr<SdlBackend> backend = sdlBackendOrSkip(state);
    if (!backend)
        return;
    Desk desk(*backend);
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        desk.game.show();
        desk.windows.paintAll();
        const long before = desk.windows.screen().framesPresented();
        state.ResumeTiming();
        CWindowAnima anima;
        anima.m_pWnd = &desk.game;
        anima.CaptureWindow(desk.game);
        anima.BurstHide();
        frames += desk.windows.screen().framesPresented() - before;
    }
    reportFrames(state, frames);
}
BENCHMARK(BM_SdlBurstHideFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SdlShowWithBlindsFrame(benchmark::State& state) {
    std::unique_ptr<SdlBackend> backend = sdlBackendOrSkip(state);
    if (!backend)
        return;
    Desk desk(*backend);
    long frames = 0;
    for (auto _ : state) {
        const long before = desk.windows.screen().framesPresented();
        CWindowAnima anima;
        anima.m_nFlags = 0x4A;
        anima.m_pWnd = &desk.chooser;
        anima.CaptureWindow(desk.chooser);
        anima.LoadWindowImage();
        anima.m_rcWindow = Rect::fromSize(desk.chooser.rect().topLeft(), anima.m_rcWindow.size());
        anima.ShowWithBlinds();
        frames += desk.windows.screen().framesPresented() - before;
    }
    reportFrames(state, frames);
}
BENCHMARK(BM_SdlShowWithBlindsFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return runBenchmarksUnderXvfb(argc, argv);
}
