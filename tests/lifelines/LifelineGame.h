#pragma once

#include "support/HeadlessGame.h"

#include "platform/window/Window.h"

// The game on the headless backend with a stand-in for the game window as the desktop, so
// that the lifelines' windows open over it as they do in the game.
struct LifelineGame : HeadlessGame {
    static constexpr platform::Colour kBoard = platform::rgb(0, 40, 90);

    class Board : public platform::Window {
    public:
        platform::Colour backgroundColour() const override { return kBoard; }
    };

    LifelineGame() {
        board.create(nullptr, {0, 0, 944, 604},
                     platform::WindowStyle::Popup | platform::WindowStyle::Visible);
        windows.paintAll();
    }
    ~LifelineGame() { board.destroyWindow(); }

    // Sounds played so far, as (number, start in ms).
    std::vector<std::pair<int, std::int64_t>> playedWithTimes() const {
        std::vector<std::pair<int, std::int64_t>> result;
        for (const platform::PlayedSound& sound : player.played())
            result.emplace_back(sound.number, sound.startMs);
        return result;
    }

    Board board;
};
