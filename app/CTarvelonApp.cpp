#include "app/CTarvelonApp.h"

#include "app/CTarvelonDlg.h"
#include "core/QuestionBank.h"
#include "platform/Store.h"
#include "platform/sdl/SdlAudioPlayer.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/shell/DesktopLinkOpener.h"
#include "platform/window/WindowSystem.h"
#include "res/GameResources.h"
#include "res/sounds/Recordings.h"
#include "ui/SoundSystem.h"
#include "ui/ThreadCueExecutor.h"

#include <iostream>

int CTarvelonApp::InitInstance() {
    platform::Store store(platform::Store::defaultFolder());
    if (!store.isUsable()) {
        const std::string folder = store.file().parent_path().string();
        std::cerr << "tarvelon: "
                  << (folder.empty() ? "no home folder" : "cannot write to " + folder)
                  << "; results will not be kept\n";
    }

    std::string error;
    // Declared first, so the desktop goes last: after the sound, after the windows.
    std::unique_ptr<platform::SdlBackend> backend = platform::SdlBackend::create(error);
    if (!backend) {
        std::cerr << "tarvelon: no display to show the game on (" << error << ")\n";
        return 1;
    }
    const platform::ResourceTable resources = res::gameResources();
    platform::WindowSystem windows(*backend, resources);
    platform::SdlAudioPlayer player;
    ui::ThreadCueExecutor executor;
    ui::SoundSystem sounds(g_embeddedSounds, player, executor, windows);

    platform::DesktopLinkOpener links;
    CTarvelonDlg dialog(store, core::gameBank(), backend->clock(), links);
    dialog.doModal();
    return 0;
}
