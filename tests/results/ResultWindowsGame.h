#pragma once

#include "support/HeadlessGame.h"

#include "platform/window/Window.h"

#include <fstream>
#include <string>

// The game on the headless backend with a game-sized window standing in for the main window,
// so that every results window opens centred over it, as in the game.
struct ResultWindowsGame : HeadlessGame {
    ResultWindowsGame() {
        desk.create(nullptr, {0, 0, 944, 604},
                    platform::WindowStyle::Popup | platform::WindowStyle::Visible);
    }

    // The middle of a control of an open window, on the screen.
    static platform::Point controlCentre(const platform::Window& window, int id) {
        const platform::Rect r = window.child(id)->screenRect();
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    // How many pixels of the rectangle have exactly this colour.
    static int countColour(const platform::Bitmap& picture, const platform::Rect& rect,
                           platform::Colour colour) {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x)
                count += picture.pixel({x, y}) == colour ? 1 : 0;
        }
        return count;
    }

    // Replaces the store's file with text written by hand.
    void writeStoreFile(const std::string& text) {
        std::ofstream(store.file(), std::ios::binary | std::ios::trunc) << text;
    }
    std::string storeFile() const {
        std::ifstream in(store.file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    platform::Window desk;
};
