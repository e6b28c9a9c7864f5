#include "app/CTarvelonApp.h"

#include "app/CTarvelonDlg.h"
#include "app/GameAssembly.h"
#include "app/GameIdentity.h"
#include "app/GameSettings.h"
#include "app/PackCheck.h"
#include "packs/BoardTextFit.h"
#include "platform/Store.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/shell/DesktopLinkOpener.h"
#include "res/packs/BundledPacks.h"
#include "ui/ThreadCueExecutor.h"

#include <iostream>

int CTarvelonApp::InitInstance(const std::filesystem::path& packFile) {
    platform::Store store(platform::Store::defaultFolder(app::kDataFolder));
    if (!store.isUsable()) {
        const std::string folder = store.file().parent_path().string();
        std::cerr << "tarvelon: "
                  << (folder.empty() ? "no home folder" : "cannot write to " + folder)
                  << "; results will not be kept\n";
    }

    const std::filesystem::path dataFolder = store.file().parent_path();
    // Read when the player first chooses questions: the window opens without waiting.
    const packs::PackShelf shelf(
        {g_bundledPacks.files, dataFolder.empty() ? dataFolder : dataFolder / "packs", packFile},
        std::make_shared<packs::BoardTextFit>(),
        [](const packs::PackShelf& read) { reportRefusedPacks(read, std::cerr); });

    std::string error;
    // Declared first, so the desktop goes last: after the sound, after the windows.
    const app::WindowSetting window = app::windowSetting(store);
    std::unique_ptr<platform::SdlBackend> backend = platform::SdlBackend::create(
        {app::kProgramName, app::kFirstWindowSize, window.place, window.fullscreen}, error);
    if (!backend) {
        std::cerr << "tarvelon: no display to show the game on (" << error << ")\n";
        return 1;
    }
    platform::SdlAudioPlayer player;
    ui::ThreadCueExecutor executor;
    GameAssembly assembly(*backend, player, executor);
    platform::DesktopLinkOpener links;
    assembly.makeGameWindow(store, links, shelf)->doModal();
    const platform::SdlBackend::Placement placement = backend->placement();
    app::keepWindowSetting(
        store,
        {placement.place.isEmpty() ? std::nullopt : std::optional<platform::Rect>(placement.place),
         placement.fullscreen});
    return 0;
}
