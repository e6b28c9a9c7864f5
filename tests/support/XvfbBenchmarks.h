#pragma once

#include "support/XvfbServer.h"

#include "platform/draw/FontLibrary.h"
#include "res/fonts/Fonts.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

// The main() of a benchmark program that measures through SDL: the fonts installed and a
// private Xvfb for SDL's X11 driver, kept for the whole run. `haveDisplay` tells the
// benchmarks whether one could be started.
inline int runBenchmarksUnderXvfb(int argc, char** argv, bool& haveDisplay) {
    platform::FontLibrary::install(g_embeddedFonts);
    std::optional<XvfbServer> server = XvfbServer::start();
    haveDisplay = server.has_value();
    if (server) {
        setenv("DISPLAY", server->display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
