// The About panel's frame: the drum of 143 logo columns, the text, the copy onto the window and
// the composition and presentation of the changed area, on the headless backend and through SDL
// under a private Xvfb. The panel shows a frame every 60 ms; the budget is 3 ms.

#include "about/CAboutCtrl.h"
#include "platform/draw/FontLibrary.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/window/WindowStyle.h"
#include "platform/window/WindowSystem.h"
#include "res/GameResources.h"
#include "res/fonts/Fonts.h"
#include "support/XvfbBenchmarks.h"
#include "support/XvfbServer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace platform;

namespace {

// The panel as the About box binds it.
class BoundPanel : public CAboutCtrl {
public:
    using CAboutCtrl::preSubclassWindow;
};

// The About box's client area with its panel where the box puts it.
struct AboutDesk {
    explicit AboutDesk(Backend& backend) : windows(backend, resources) {
        box.create(nullptr, {0, 0, 584, 533}, WindowStyle::Popup | WindowStyle::Visible);
        panel.create(&box, {0, 174, 582, 532}, WindowStyle::Child | WindowStyle::Visible, 1014, {},
                     kStaticBlackFrame);
        panel.preSubclassWindow();
        windows.paintAll();
    }

    ResourceTable resources = res::gameResources();
    WindowSystem windows;
    Window box;
    BoundPanel panel;
};

void panelFrames(benchmark::State& state, Backend& backend) {
    AboutDesk desk(backend);
    for (auto _ : state) {
        desk.panel.showNextFrame();
        desk.windows.screen().composeAndPresent();
        // The 60 ms between two frames: a backend that holds frames back sends this one now.
        backend.sleep(0);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_AboutPanelFrame(benchmark::State& state) {
    HeadlessBackend backend;
    panelFrames(state, backend);
}
BENCHMARK(BM_AboutPanelFrame)->Unit(benchmark::kMicrosecond);

void BM_SdlAboutPanelFrame(benchmark::State& state) {
    std::unique_ptr<SdlBackend> backend = sdlBackendOrSkip(state);
    if (!backend)
        return;
    panelFrames(state, *backend);
}
BENCHMARK(BM_SdlAboutPanelFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return runBenchmarksUnderXvfb(argc, argv);
}
