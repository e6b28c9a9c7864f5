#pragma once

#include "Painter.h"

namespace artgen {

enum class Hair { Short, LongWavy, BaldGrey, Bun, Curly, Bob, SidePart };
enum class Clothes { Jacket, WhiteCoat, SuitBowTie, Cardigan, Hoodie, Turtleneck };

// One illustrated person, as the portraits of the friends and of the author show them.
struct Person {
    Rgb skin;
    Rgb hairColour;
    Hair hair = Hair::Short;
    Clothes clothes = Clothes::Jacket;
    Rgb clothesColour;
    Rgb backdrop; // the light behind the head
    bool glasses = false;
    bool beard = false;
    bool moustache = false;
    bool lipstick = false;
    bool earrings = false;
    bool wrinkles = false;
    bool stubble = false;
};

// Draws the person head and shoulders into the rectangle, on a studio backdrop that fills it.
void drawPortrait(Painter& p, const Person& person, double x, double y, double w, double h);

} // namespace artgen
