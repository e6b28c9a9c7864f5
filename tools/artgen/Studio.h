#pragma once

#include "Painter.h"

#include <functional>

// The look every picture shares: a night-blue and violet television studio with soft light
// beams, gold rims and orange accents.
namespace artgen {

namespace palette {
inline constexpr Rgb kNight{6, 8, 34};
inline constexpr Rgb kNavy{16, 26, 86};
inline constexpr Rgb kViolet{70, 28, 128};
inline constexpr Rgb kPlum{110, 36, 140};
inline constexpr Rgb kGoldLight{255, 240, 178};
inline constexpr Rgb kGold{242, 184, 62};
inline constexpr Rgb kGoldDark{140, 84, 20};
inline constexpr Rgb kOrange{255, 140, 30};
inline constexpr Rgb kBoxBlue{0, 124, 195};
inline constexpr Rgb kNearWhite{240, 240, 240};
inline constexpr Rgb kYellow{255, 206, 64};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kInk{12, 14, 40};
} // namespace palette

// The studio ground over a rectangle: night blue to violet with a glow and a floor.
void studioGround(Painter& p, double x, double y, double w, double h);
// Soft light beams fanning down from a point, at the given angles (degrees from straight down).
void lightBeams(Painter& p, double originX, double originY, double length,
                std::initializer_list<double> angles, double halfAngle, Rgb colour, double alpha);
// Small glints of light scattered over a rectangle.
void sparkles(Painter& p, double x, double y, double w, double h, int count, unsigned seed,
              double alpha);
// Strokes the current path (kept) with a gold bevel between top and bottom.
void goldStroke(Painter& p, double top, double bottom, double width);
// A soft halo along the current path (kept).
void glow(Painter& p, Rgb colour, double width, double alpha);

enum class ButtonLook { Normal, Down, Over, Disabled };

// Draws a button's symbol centred on (0, 0), about 30 x 30 units, in the ink colour.
using Symbol = std::function<void(Painter&, Rgb ink)>;

// The round-ended buttons of the game window's top bar (the whole picture is the button).
void ovalButton(Painter& p, ButtonLook look, const Symbol& symbol);
void ovalMask(Painter& p);
// A red diagonal cross over the picture: a lifeline that has been used.
void crossOut(Painter& p);

// A caption button (yes, no, OK ...), normal or pressed: a gold-rimmed panel of the given
// shape with lettering.
using Outline = std::function<void(Painter&, double inset)>;
void captionButton(Painter& p, ButtonLook look, const Outline& outline, std::string_view caption,
                   double size, Rgb face);

// The outline of a telephone handset centred on (0, 0), about 37 x 22 units, as a new path:
// the handle arches over the two cups.
void handsetPath(Painter& p);

// The game's emblem: a gold ring around a violet disc with rays and the monogram.
void emblem(Painter& p, double cx, double cy, double r);

} // namespace artgen
