// A whole winning game through the real game window, store and cues on the headless backend:
// fifteen answers with every pause, the earned sum, the best results. Virtual time makes its
// 75 s of pauses free; what remains is the game's own work.
#include "WinningGame.h"

#include "packs/PackShelf.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WholeWinningGameHeadless(benchmark::State& state) {
    const packs::PackShelf noPacks;
    for (auto _ : state) {
        HeadlessGame game;
        ui::g_bIntroDone = false;
        const std::unique_ptr<CTarvelonDlg> window =
            game.assembly.makeGameWindow(game.store, game.links, noPacks);
        window->m_effect.SetEnabled(false);
        scriptWinningGame(game, *window);
        if (!game.scenario.run([&] { window->doModal(); }))
            state.SkipWithError("the game did not play through");
    }
}
BENCHMARK(BM_WholeWinningGameHeadless)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
