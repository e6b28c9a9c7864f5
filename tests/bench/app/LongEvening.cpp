// A long evening on the headless backend: one run of the game window plays a hundred winning
// games in a row, with the window animations and the sound cues as a player has them, and the
// process's memory is read after each game: anything the game keeps per game would show as
// growth from the first game to the last. Prints both, the peak, and the size of the one log that
// grows by design, the recording audio player's list of every cue played.
//
//   long_evening [GAMES]
#include "WinningGame.h"

#include "packs/PackShelf.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kDefaultGames = 100;

// A figure of /proc/self/status in MiB, such as "VmRSS" or "VmHWM".
double statusMiB(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name + ":"))
            return std::strtod(line.c_str() + name.size() + 1, nullptr) / 1024.0;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultGames;
    const packs::PackShelf noPacks;
    HeadlessGame game;
    ui::g_bIntroDone = false;
    const std::unique_ptr<CTarvelonDlg> window =
        game.assembly.makeGameWindow(game.store, game.links, noPacks);
    std::vector<double> resident;
    for (int n = 0; n < games; ++n) {
        scriptWinningGame(game, *window, n == 0);
        game.scenario.then([&] { resident.push_back(statusMiB("VmRSS")); });
    }
    game.scenario.press(platform::Key::Escape)
        .whenDialogOpen(res::kAreYouSureTemplate)
        .press(platform::Key::Enter);
    if (!game.scenario.run([&] { window->doModal(); }) || resident.size() != std::size_t(games)) {
        std::fprintf(stderr, "the games did not play through\n");
        return 1;
    }
    const std::size_t cues = game.player.played().size();
    std::printf("%d games: resident %.2f MiB after the first, %.2f MiB after the last; peak "
                "%.2f MiB; the audio player's log holds %zu cues (%.2f MiB)\n",
                games, resident.front(), resident.back(), statusMiB("VmHWM"), cues,
                static_cast<double>(cues * sizeof(platform::PlayedSound)) / (1 << 20));
    return 0;
}
