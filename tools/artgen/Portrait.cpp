#include "Portrait.h"

#include "Studio.h"

#include <cmath>
#include <numbers>

namespace artgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kOutline{40, 22, 20};

void move(Painter& p, double x, double y) {
    cairo_move_to(p.cr(), x, y);
}
void line(Painter& p, double x, double y) {
    cairo_line_to(p.cr(), x, y);
}
void curve(Painter& p, double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_curve_to(p.cr(), x1, y1, x2, y2, x3, y3);
}
void begin(Painter& p) {
    cairo_new_path(p.cr());
}
void close(Painter& p) {
    cairo_close_path(p.cr());
}

// Fills the current path with a soft top-lit gradient of the colour and a thin outline.
void shade(Painter& p, Rgb colour, double top, double bottom, double outline = 0.7) {
    p.linear(0, top, 0, bottom,
             {{0, colour.mixed(palette::kWhite, 0.18)}, {1, colour.mixed({0, 0, 0}, 0.25)}});
    p.fillPreserve();
    p.set(colour.mixed(kOutline, 0.6), 0.8);
    p.stroke(outline);
}

void backdrop(Painter& p, const Person& who) {
    p.rect(0, 0, 100, 100);
    p.radial(50, 38, 0, 50, 45, 80,
             {{0, who.backdrop.mixed(palette::kWhite, 0.45)},
              {0.55, who.backdrop},
              {1, who.backdrop.mixed(palette::kNight, 0.7)}});
    p.fill();
    lightBeams(p, 50, -10, 120, {-22, 0, 22}, 5, palette::kWhite, 0.10);
}

void backHair(Painter& p, const Person& who) {
    switch (who.hair) {
    case Hair::LongWavy:
        begin(p);
        move(p, 29, 40);
        curve(p, 26, 14, 74, 14, 71, 40);
        curve(p, 76, 60, 70, 78, 80, 92);
        curve(p, 62, 96, 38, 96, 20, 92);
        curve(p, 30, 78, 24, 60, 29, 40);
        close(p);
        shade(p, who.hairColour, 20, 95);
        break;
    case Hair::Bob:
        begin(p);
        move(p, 28, 42);
        curve(p, 26, 16, 74, 16, 72, 42);
        curve(p, 74, 56, 76, 66, 72, 70);
        line(p, 28, 70);
        curve(p, 24, 66, 26, 56, 28, 42);
        close(p);
        shade(p, who.hairColour, 20, 70);
        break;
    case Hair::Bun:
        p.circle(50, 16, 9);
        shade(p, who.hairColour, 7, 25);
        break;
    default:
        break;
    }
}

void body(Painter& p, const Person& who) {
    // Neck.
    begin(p);
    move(p, 42, 58);
    line(p, 58, 58);
    line(p, 59, 78);
    line(p, 41, 78);
    close(p);
    shade(p, who.skin.mixed({0, 0, 0}, 0.12), 58, 78);
    // Shoulders and chest.
    const auto torso = [&] {
        begin(p);
        move(p, 4, 101);
        curve(p, 6, 82, 18, 74, 38, 71);
        line(p, 62, 71);
        curve(p, 82, 74, 94, 82, 96, 101);
        close(p);
    };
    const Rgb cloth = who.clothesColour;
    torso();
    shade(p, cloth, 70, 100, 0.9);
    switch (who.clothes) {
    case Clothes::Jacket:
    case Clothes::WhiteCoat:
    case Clothes::SuitBowTie: {
        // Shirt in the V of the lapels.
        const Rgb shirt = who.clothes == Clothes::Jacket      ? Rgb{170, 210, 245}
                          : who.clothes == Clothes::WhiteCoat ? Rgb{120, 170, 200}
                                                              : Rgb{250, 250, 246};
        begin(p);
        move(p, 38, 71);
        line(p, 62, 71);
        line(p, 50, 101);
        close(p);
        shade(p, shirt, 70, 100, 0.5);
        for (const double side : {-1.0, 1.0}) {
            begin(p);
            move(p, 50 + side * 12, 71);
            line(p, 50 + side * 4, 92);
            line(p, 50 + side * 18, 80);
            close(p);
            shade(p, cloth.mixed(palette::kWhite, 0.12), 71, 92, 0.6);
        }
        if (who.clothes == Clothes::SuitBowTie) {
            begin(p);
            move(p, 50, 75);
            line(p, 42, 71);
            line(p, 42, 79);
            close(p);
            move(p, 50, 75);
            line(p, 58, 71);
            line(p, 58, 79);
            close(p);
            shade(p, {170, 20, 40}, 70, 80, 0.5);
            p.circle(50, 75, 2);
            shade(p, {140, 10, 30}, 73, 77, 0.4);
        }
        if (who.clothes == Clothes::WhiteCoat) {
            // A stethoscope around the neck.
            begin(p);
            move(p, 40, 72);
            curve(p, 34, 86, 40, 94, 47, 95);
            move(p, 60, 72);
            curve(p, 66, 86, 62, 92, 58, 96);
            p.set({40, 50, 70});
            p.stroke(1.6);
            p.circle(58, 97, 3);
            shade(p, {190, 196, 206}, 94, 100, 0.6);
        }
        break;
    }
    case Clothes::Cardigan:
        begin(p);
        move(p, 40, 71);
        curve(p, 44, 80, 56, 80, 60, 71);
        line(p, 56, 101);
        line(p, 44, 101);
        close(p);
        shade(p, {236, 226, 210}, 70, 100, 0.5);
        for (int i = 0; i < 9; ++i) {
            const double t = i / 8.0;
            const double px = 41 + 18 * t;
            const double py = 72 + std::sin(t * kPi) * 8;
            p.circle(px, py, 1.5);
            p.radial(px - 0.5, py - 0.5, 0, 1.6, {{0, palette::kWhite}, {1, {200, 196, 210}}});
            p.fill();
        }
        break;
    case Clothes::Hoodie:
        begin(p);
        move(p, 30, 74);
        curve(p, 36, 86, 64, 86, 70, 74);
        curve(p, 64, 78, 36, 78, 30, 74);
        close(p);
        shade(p, cloth.mixed({0, 0, 0}, 0.25), 74, 84, 0.6);
        for (const double x : {45.0, 55.0}) {
            begin(p);
            move(p, x, 81);
            line(p, x + (x < 50 ? -1 : 1), 95);
            p.set(palette::kWhite);
            p.stroke(1.3);
        }
        break;
    case Clothes::Turtleneck:
        p.roundedRect(39, 62, 22, 14, 5);
        shade(p, cloth.mixed(palette::kWhite, 0.1), 62, 76, 0.6);
        for (int i = 0; i < 3; ++i) {
            begin(p);
            move(p, 40, 66 + i * 3.5);
            line(p, 60, 66 + i * 3.5);
            p.set(cloth.mixed({0, 0, 0}, 0.35), 0.6);
            p.stroke(0.5);
        }
        break;
    }
}

void head(Painter& p, const Person& who) {
    // Ears.
    for (const double side : {-1.0, 1.0}) {
        p.ellipse(50 + side * 19.5, 45, 3.6, 6);
        shade(p, who.skin, 39, 51);
    }
    // Face.
    begin(p);
    move(p, 31, 40);
    curve(p, 31, 16, 69, 16, 69, 40);
    curve(p, 69, 56, 61, 67, 50, 67);
    curve(p, 39, 67, 31, 56, 31, 40);
    close(p);
    p.radial(46, 38, 2, 50, 44, 28,
             {{0, who.skin.mixed(palette::kWhite, 0.2)},
              {0.7, who.skin},
              {1, who.skin.mixed({0, 0, 0}, 0.2)}});
    p.fillPreserve();
    p.set(who.skin.mixed(kOutline, 0.55), 0.8);
    p.stroke(0.7);
    // Cheeks.
    for (const double side : {-1.0, 1.0}) {
        p.circle(50 + side * 11, 53, 4.5);
        p.radial(50 + side * 11, 53, 0, 4.5, {{0, {240, 110, 110}, 0.3}, {1, {240, 110, 110}, 0}});
        p.fill();
    }
    if (who.stubble || who.beard) {
        begin(p);
        move(p, 32, 48);
        curve(p, 33, 62, 42, 67, 50, 67);
        curve(p, 58, 67, 67, 62, 68, 48);
        curve(p, 64, 58, 58, 56, 50, 57);
        curve(p, 42, 56, 36, 58, 32, 48);
        close(p);
        if (who.beard) {
            begin(p);
            move(p, 31, 46);
            curve(p, 31, 66, 42, 73, 50, 73);
            curve(p, 58, 73, 69, 66, 69, 46);
            curve(p, 66, 56, 60, 56, 50, 57);
            curve(p, 40, 56, 34, 56, 31, 46);
            close(p);
            shade(p, who.hairColour, 46, 73, 0.5);
        } else {
            p.set(who.hairColour, 0.22);
            p.fill();
        }
    }
}

void face(Painter& p, const Person& who) {
    const Rgb brow = who.hairColour.mixed(kOutline, 0.3);
    for (const double side : {-1.0, 1.0}) {
        const double ex = 50 + side * 8;
        p.ellipse(ex, 44, 3.6, 2.6);
        p.set(palette::kWhite);
        p.fill();
        p.circle(ex + 0.3, 44.2, 1.9);
        p.set({70, 46, 30});
        p.fill();
        p.circle(ex + 0.3, 44.2, 1.0);
        p.set({10, 6, 6});
        p.fill();
        p.circle(ex + 0.9, 43.4, 0.55);
        p.set(palette::kWhite);
        p.fill();
        // Upper lid and brow.
        begin(p);
        cairo_arc(p.cr(), ex, 45, 3.8, kPi * 1.1, kPi * 1.9);
        p.set(kOutline);
        p.stroke(0.8);
        begin(p);
        move(p, ex - side * 4.5, 38.6);
        curve(p, ex - side * 1.5, 36.6, ex + side * 2, 36.6, ex + side * 4.6, 38.4);
        p.set(brow);
        p.stroke(who.wrinkles ? 1.5 : 1.9);
    }
    // Nose.
    begin(p);
    move(p, 49, 46);
    curve(p, 48, 51, 46, 53, 48, 54);
    curve(p, 49.5, 55, 51.5, 55, 53, 53.8);
    p.set(who.skin.mixed(kOutline, 0.5), 0.9);
    p.stroke(0.8);
    if (who.moustache) {
        begin(p);
        move(p, 41.5, 59.5);
        curve(p, 44, 55, 48, 56, 50, 57);
        curve(p, 52, 56, 56, 55, 58.5, 59.5);
        curve(p, 55, 58.5, 52, 59, 50, 59);
        curve(p, 48, 59, 45, 58.5, 41.5, 59.5);
        close(p);
        shade(p, who.hairColour, 55, 60, 0.4);
    }
    // A friendly smile.
    begin(p);
    move(p, 43.5, 59.5);
    curve(p, 46, 63.5, 54, 63.5, 56.5, 59.5);
    curve(p, 53, 61, 47, 61, 43.5, 59.5);
    close(p);
    p.set(who.lipstick ? Rgb{196, 40, 70} : Rgb{150, 60, 60});
    p.fillPreserve();
    p.set(kOutline, 0.7);
    p.stroke(0.5);
    if (who.wrinkles) {
        for (const double side : {-1.0, 1.0}) {
            begin(p);
            move(p, 50 + side * 8, 53);
            curve(p, 50 + side * 10, 57, 50 + side * 9.5, 60, 50 + side * 8, 62);
            move(p, 50 + side * 12.5, 43);
            line(p, 50 + side * 14.5, 42);
            move(p, 50 + side * 12.5, 46);
            line(p, 50 + side * 14.5, 47);
            p.set(who.skin.mixed(kOutline, 0.45), 0.6);
            p.stroke(0.55);
        }
        begin(p);
        move(p, 42, 31);
        curve(p, 46, 30, 54, 30, 58, 31);
        move(p, 44, 33.5);
        curve(p, 47, 32.8, 53, 32.8, 56, 33.5);
        p.set(who.skin.mixed(kOutline, 0.4), 0.45);
        p.stroke(0.5);
    }
    if (who.glasses) {
        for (const double side : {-1.0, 1.0}) {
            p.roundedRect(50 + side * 8 - 6, 40, 12, 8.5, 3.2);
            p.set(palette::kWhite, 0.18);
            p.fillPreserve();
            p.set({30, 24, 30});
            p.stroke(1.1);
        }
        begin(p);
        move(p, 48, 43.4);
        curve(p, 49, 42.4, 51, 42.4, 52, 43.4);
        move(p, 36, 43);
        line(p, 31.5, 42);
        move(p, 64, 43);
        line(p, 68.5, 42);
        p.set({30, 24, 30});
        p.stroke(1);
    }
    if (who.earrings) {
        for (const double side : {-1.0, 1.0}) {
            p.circle(50 + side * 19.8, 52.5, 1.6);
            p.radial(50 + side * 19.5, 52, 0, 2, {{0, palette::kGoldLight}, {1, palette::kGold}});
            p.fill();
        }
    }
}

void frontHair(Painter& p, const Person& who) {
    const Rgb c = who.hairColour;
    switch (who.hair) {
    case Hair::Short:
        begin(p);
        move(p, 30, 42);
        curve(p, 26, 18, 40, 11, 52, 13);
        curve(p, 66, 13, 74, 22, 70, 42);
        curve(p, 68, 33, 66, 28, 62, 27);
        curve(p, 54, 30, 42, 29, 36, 26);
        curve(p, 33, 30, 31, 35, 30, 42);
        close(p);
        shade(p, c, 12, 42);
        break;
    case Hair::SidePart:
        begin(p);
        move(p, 30, 44);
        curve(p, 25, 16, 44, 9, 56, 13);
        curve(p, 70, 16, 73, 28, 70, 44);
        curve(p, 68, 34, 66, 28, 63, 26);
        curve(p, 52, 31, 38, 26, 34, 26);
        curve(p, 31, 32, 31, 38, 30, 44);
        close(p);
        shade(p, c, 12, 44);
        begin(p);
        move(p, 40, 16);
        curve(p, 45, 22, 55, 24, 63, 26);
        p.set(c.mixed(palette::kWhite, 0.3), 0.6);
        p.stroke(0.8);
        break;
    case Hair::LongWavy:
        begin(p);
        move(p, 30, 50);
        curve(p, 24, 20, 44, 12, 54, 14);
        curve(p, 68, 16, 76, 28, 70, 50);
        curve(p, 68, 36, 62, 26, 52, 24);
        curve(p, 46, 30, 38, 32, 34, 34);
        curve(p, 31, 38, 31, 44, 30, 50);
        close(p);
        shade(p, c, 12, 50);
        break;
    case Hair::BaldGrey:
        for (const double side : {-1.0, 1.0}) {
            begin(p);
            move(p, 50 + side * 19.5, 46);
            curve(p, 50 + side * 21, 36, 50 + side * 20, 30, 50 + side * 16, 27);
            curve(p, 50 + side * 17, 32, 50 + side * 17, 38, 50 + side * 17, 46);
            close(p);
            shade(p, c, 27, 46, 0.5);
        }
        // The shine of the crown.
        p.ellipse(45, 25, 6, 3);
        p.set(palette::kWhite, 0.35);
        p.fill();
        break;
    case Hair::Bun:
        begin(p);
        move(p, 30.5, 44);
        curve(p, 27, 20, 40, 15, 50, 15);
        curve(p, 60, 15, 73, 20, 69.5, 44);
        curve(p, 67, 32, 60, 25, 50, 26);
        curve(p, 40, 25, 33, 32, 30.5, 44);
        close(p);
        shade(p, c, 14, 44);
        for (int i = 0; i < 4; ++i) {
            begin(p);
            move(p, 38 + i * 6, 18 + std::abs(i - 1.5) * 1.5);
            curve(p, 36 + i * 6, 24, 34 + i * 4, 28, 32 + i * 2, 36);
            p.set(c.mixed(palette::kWhite, 0.35), 0.5);
            p.stroke(0.6);
        }
        break;
    case Hair::Curly:
        for (int i = 0; i < 11; ++i) {
            const double a = kPi * (1.05 + 0.9 * i / 10.0);
            const double cx = 50 + std::cos(a) * 18;
            const double cy = 34 + std::sin(a) * 17;
            p.circle(cx, cy, 6.2);
            shade(p, c, cy - 6, cy + 6, 0.5);
        }
        p.circle(50, 19, 8);
        shade(p, c, 11, 27, 0.5);
        break;
    case Hair::Bob:
        begin(p);
        move(p, 30, 46);
        curve(p, 26, 18, 42, 13, 50, 13);
        curve(p, 58, 13, 74, 18, 70, 46);
        curve(p, 69, 40, 68, 36, 66, 34);
        line(p, 34, 34);
        curve(p, 32, 36, 31, 40, 30, 46);
        close(p);
        shade(p, c, 12, 46);
        begin(p);
        for (int i = 0; i < 6; ++i) {
            move(p, 37 + i * 5, 34);
            line(p, 38 + i * 5, 27);
        }
        p.set(c.mixed(palette::kWhite, 0.25), 0.5);
        p.stroke(0.6);
        break;
    }
}

} // namespace

void drawPortrait(Painter& p, const Person& who, double x, double y, double w, double h) {
    p.save();
    p.rect(x, y, w, h);
    p.clip();
    cairo_translate(p.cr(), x, y);
    cairo_scale(p.cr(), w / 100, h / 100);
    backdrop(p, who);
    backHair(p, who);
    body(p, who);
    head(p, who);
    face(p, who);
    frontHair(p, who);
    p.restore();
}

} // namespace artgen
