#pragma once

#include "platform/draw/Png.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Scenario.h"
#include "platform/window/ResourceTable.h"
#include "platform/window/WindowSystem.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// A window system on the headless backend with a resource table the test fills, and a
// scenario that drives it.
struct HeadlessWindows {
    platform::HeadlessBackend backend;
    platform::ResourceTable resources;
    platform::WindowSystem windows{backend, resources};
    platform::Scenario scenario{windows, backend};

    static std::filesystem::path programFolder() {
#ifdef _WIN32
        return std::filesystem::path(_pgmptr).parent_path();
#else
        return std::filesystem::read_symlink("/proc/self/exe").parent_path();
#endif
    }

    // Writes a picture into snapshots/ beside the test program, for people to look at.
    static void writeSnapshot(const platform::Bitmap& picture, const std::string& name) {
        const std::filesystem::path folder = programFolder() / "snapshots";
        std::filesystem::create_directories(folder);
        platform::writePng(picture, folder / (name + ".png"));
    }
};
