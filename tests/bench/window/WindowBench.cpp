// Composing and presenting frames of the screen picture: the whole game window, the same
// with a fading popup over it, and one button's worth of change; presenting through SDL when
// an X server can be started, beside a bare SDL program presenting the same size of picture
// in the same X server. Compare the two SDL figures of one run, best with
//     window_bench --benchmark_filter=Sdl --benchmark_repetitions=5
//                  --benchmark_enable_random_interleaving=true

#include "BareSdlWindow.h"
#include "platform/draw/FontLibrary.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/window/ResourceTable.h"
#include "platform/window/WindowSystem.h"
#include "res/fonts/Fonts.h"
#include "support/XvfbBenchmarks.h"
#include "support/XvfbServer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace platform;

namespace {

class Plain : public Window {
public:
    explicit Plain(Colour colour) : m_colour(colour) {}
    Colour backgroundColour() const override { return m_colour; }

private:
    Colour m_colour;
};

// The game window's size, with the earned-sum window's size over it.
struct Desk {
    explicit Desk(Backend& backend) : windows(backend, resources) {
        game.create(nullptr, {0, 0, 944, 604}, WindowStyle::Popup | WindowStyle::Visible);
        popup.create(nullptr, {272, 177, 672, 427},
                     WindowStyle::Popup | WindowStyle::Visible | WindowStyle::ThinBorder);
        windows.paintAll();
    }

    ResourceTable resources;
    WindowSystem windows;
    Plain game{rgb(0, 124, 195)};
    Plain popup{rgb(250, 200, 60)};
};

void composeFullFrame(benchmark::State& state, Backend& backend,
                      std::optional<std::uint8_t> alpha) {
    Desk desk(backend);
    desk.popup.setAlpha(alpha);
    for (auto _ : state) {
        desk.windows.screen().markDirty(Rect{0, 0, 944, 604});
        desk.windows.screen().composeAndPresent();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ComposeFullFrame(benchmark::State& state) {
    HeadlessBackend backend;
    composeFullFrame(state, backend, std::nullopt);
}
BENCHMARK(BM_ComposeFullFrame)->Unit(benchmark::kMicrosecond);

void BM_ComposeFullFrameWithFadingPopup(benchmark::State& state) {
    HeadlessBackend backend;
    composeFullFrame(state, backend, 128);
}
BENCHMARK(BM_ComposeFullFrameWithFadingPopup)->Unit(benchmark::kMicrosecond);

// A skin button's hover: only its rectangle is composed and presented.
void BM_ComposeOneButton(benchmark::State& state) {
    HeadlessBackend backend;
    Desk desk(backend);
    for (auto _ : state) {
        desk.windows.screen().markDirty(Rect{684, 11, 745, 72});
        desk.windows.screen().composeAndPresent();
    }
}
BENCHMARK(BM_ComposeOneButton)->Unit(benchmark::kMicrosecond);

void BM_SdlComposeAndPresentFullFrame(benchmark::State& state) {
    std::unique_ptr<SdlBackend> backend = sdlBackendOrSkip(state);
    if (!backend)
        return;
    composeFullFrame(state, *backend, std::nullopt);
}
BENCHMARK(BM_SdlComposeAndPresentFullFrame)->Unit(benchmark::kMicrosecond);

// The baseline: a bare SDL program showing one whole picture again and again.
void BM_BareSdlPresentFullFrame(benchmark::State& state) {
    if (!haveXvfbDisplay()) {
        state.SkipWithError("no X server could be started");
        return;
    }
    std::string error;
    std::unique_ptr<BareSdlWindow> window = BareSdlWindow::open(error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    const Bitmap picture(BareSdlWindow::kWidth, BareSdlWindow::kHeight, rgb(0, 124, 195));
    for (auto _ : state)
        window->present(picture.row(0).data());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareSdlPresentFullFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarksUnderXvfb(argc, argv);
}
