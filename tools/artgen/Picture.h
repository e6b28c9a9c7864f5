#pragma once

#include "Painter.h"

#include <functional>
#include <string>

namespace artgen {

enum class PictureKind {
    Opaque,      // a picture of the game: RGB, every pixel set
    Mask,        // a button's outline: pure black inside, pure white outside
    Translucent, // the cursor and the icon: RGBA
};

// Where a button picture sits: the window picture and the place on it. Button pictures are
// drawn over that part of the window, so their soft edges blend into the real surroundings.
struct Ground {
    int picture = 0; // 0: a plain ground of the colour below
    int x = 0;
    int y = 0;
    Rgb plain{};
};

// One picture of the game, addressed by its number.
struct Picture {
    int number = 0;
    int width = 0;
    int height = 0;
    PictureKind kind = PictureKind::Opaque;
    std::string title;
    std::function<void(Painter&)> draw;
    Ground ground{};
};

// A button's pictures as the game skins it (0 = none), and where it sits.
struct ButtonSkin {
    std::string title;
    int normal = 0;
    int down = 0;
    int over = 0;
    int disabled = 0;
    int mask = 0;
    Ground ground{};
};

} // namespace artgen
